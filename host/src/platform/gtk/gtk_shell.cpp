/*
 * Builds and runs the GTK shell. make_shell names the program, opens the display, creates a
 * persistent WebKit context kept in the XDG data and cache directories, applies the development
 * certificates and constructs GtkShell. The shell registers custom URI schemes on the persistent
 * context and on the ephemeral one that incognito windows share, and resolves each scheme request
 * to the window that made it. run() drives gtk_main with the ready handler as its first posted
 * task; windows are erased a loop turn after they report destruction, and erasing the last one
 * quits.
 */
#include "platform/gtk/gtk_shell.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/data_dirs.h"
#include "platform/gtk/gtk_host.h"
#include "platform/gtk/main_thread.h"
#include "platform/gtk/scheme_request.h"
#include "platform/labels.h"
#include "platform/origin.h"

namespace tessaloom::platform::gtk {
namespace {

// Website data (cookies, storage, service workers) survives restarts.
Result<GObjectPtr<WebKitWebContext>> persistent_context(const std::string& application_id) {
  const auto dirs = website_data_dirs(application_id, process_environment());
  if (!dirs) return dirs.error();
  auto manager =
      adopt(webkit_website_data_manager_new("base-data-directory", dirs->data.c_str(),
                                            "base-cache-directory", dirs->cache.c_str(), nullptr));
  // Cookies go to an SQLite file inside the data directory, e.g. "<data>/cookies.sqlite".
  const auto cookies = dirs->data / "cookies.sqlite";
  webkit_cookie_manager_set_persistent_storage(
      webkit_website_data_manager_get_cookie_manager(manager.get()), cookies.c_str(),
      WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  return adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
}

}  // namespace

Result<void> GtkShell::configure_context(WebKitWebContext* context, const ShellOptions& options) {
  // Each certificate is an exception for its own host name only; every other certificate
  // is checked as usual.
  for (const auto& trusted : options.trusted_certificates) {
    GError* raw_error = nullptr;
    // A length of -1 reads the PEM text up to its terminating NUL.
    auto certificate = adopt(g_tls_certificate_new_from_pem(trusted.pem.c_str(), -1, &raw_error));
    GErrorPtr error(raw_error);
    // The first unreadable certificate fails the whole call; certificates before it are already
    // allowed on the context.
    if (error) {
      return fail("the development certificate for " + trusted.host +
                  " cannot be read: " + error->message);
    }
    webkit_web_context_allow_tls_certificate_for_host(context, certificate.get(),
                                                      trusted.host.c_str());
  }
  return {};
}

Result<std::unique_ptr<Shell>> make_shell(const ShellOptions& options) {
  // The window class and application name desktops match windows and launchers by.
  if (!options.application_id.empty()) g_set_prgname(options.application_id.c_str());
  if (!options.application_name.empty()) g_set_application_name(options.application_name.c_str());
  // With no arguments to parse, this only fails when no display can be opened.
  if (!gtk_init_check(nullptr, nullptr)) {
    return fail("cannot open a display for the window shell (is DISPLAY set?)");
  }
  auto context = persistent_context(options.application_id);
  if (!context) return context.error();
  if (auto configured = GtkShell::configure_context(context->get(), options); !configured) {
    return configured.error();
  }
  return std::unique_ptr<Shell>(std::make_unique<GtkShell>(options, std::move(*context)));
}

GtkShell::GtkShell(ShellOptions options, GObjectPtr<WebKitWebContext> context)
    : options_(std::move(options)),
      desktop_(options_.application_id, options_.application_name),
      context_(std::move(context)) {}

// Windows are torn down in the destructor body, before any member is destroyed, so the contexts,
// schemes and handlers they may reach still exist.
GtkShell::~GtkShell() { windows_.clear(); }

void GtkShell::register_uri_scheme(const std::string& scheme, SchemeHandler handler) {
  auto& binding = schemes_[scheme];
  if (binding) {
    // Only the handler is replaced, so every context already registered with this binding uses the
    // new one.
    binding->handler = std::move(handler);  // WebKit keeps calling the same binding
    return;
  }
  binding = std::make_unique<SchemeBinding>(SchemeBinding{this, scheme, std::move(handler)});
  register_scheme_on(context_.get(), *binding);
  // Without an ephemeral context yet, ephemeral_context() copies all schemes when it makes one.
  if (ephemeral_context_) register_scheme_on(ephemeral_context_.get(), *binding);
}

void GtkShell::register_scheme_on(WebKitWebContext* context, SchemeBinding& binding) {
  webkit_web_context_register_uri_scheme(context, binding.scheme.c_str(), on_scheme_request,
                                         &binding, nullptr);
  // Pages on the scheme are a secure context and may fetch their own files.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Marking the scheme secure and CORS-enabled is done on the same context the scheme was
  // registered on.
  webkit_security_manager_register_uri_scheme_as_secure(security, binding.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, binding.scheme.c_str());
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* binding = static_cast<const SchemeBinding*>(data);
  RequestSource source;
  // A request with no view, or a view no listed window owns, keeps a default-constructed source.
  if (GtkHostWindow* window =
          binding->shell->window_of(webkit_uri_scheme_request_get_web_view(request))) {
    source = {window->origin(), window->label(), window->webview().label()};
  }
  answer_scheme_request(request, binding->handler, source);
}

Result<WebKitWebContext*> GtkShell::ephemeral_context() {
  // A configuration failure leaves the member unset, so the next incognito window tries again.
  if (!ephemeral_context_) {
    auto context = adopt(webkit_web_context_new_ephemeral());
    if (auto configured = configure_context(context.get(), options_); !configured) {
      return configured.error();
    }
    // Schemes registered before this point are copied on, so incognito pages see the same schemes.
    for (auto& [scheme, binding] : schemes_) register_scheme_on(context.get(), *binding);
    ephemeral_context_ = std::move(context);
  }
  return ephemeral_context_.get();
}

Result<void> GtkShell::run(ReadyHandler on_ready) {
  if (running_) return fail("the event loop is already running");
  // A quit() that came while no loop was running makes this run return at once and clears the
  // request.
  if (std::exchange(quit_requested_, false)) return {};
  running_ = true;
  // The ready task may outlive this call if the loop ends before it runs; it then does
  // nothing.
  struct RunState {
    ReadyHandler on_ready;
    std::optional<Error> failure;
    bool over = false;
  };
  auto state = std::make_shared<RunState>(RunState{std::move(on_ready), std::nullopt, false});
  post([this, state] {
    if (state->over || !state->on_ready) return;
    // The handler's error is kept for run() to return, and the loop is ended.
    if (auto ready = state->on_ready(); !ready) {
      state->failure = ready.error();
      quit();
    }
  });
  gtk_main();
  // A ready task still queued when the loop ended now does nothing.
  state->over = true;
  running_ = false;
  if (state->failure) return *state->failure;
  return {};
}

void GtkShell::quit() {
  // A nonzero main level means a loop is running to be ended.
  if (gtk_main_level() > 0) {
    gtk_main_quit();
  } else {
    quit_requested_ = true;
  }
}

void GtkShell::post(std::function<void()> task) {
  // The weak pointer is checked when the task runs on the main thread, so a task left over from a
  // destroyed shell is dropped.
  post_to_main([alive = std::weak_ptr<int>(lifetime_), task = std::move(task)] {
    if (!alive.expired()) task();
  });
}

Result<Window*> GtkShell::create_window(WindowSetup setup, WebviewContent content) {
  // The webview label defaults to the window label, e.g. window "main" gets webview "main".
  if (setup.webview_label.empty()) setup.webview_label = setup.label;
  std::vector<std::string> webview_labels;
  for (const auto& window : windows_) webview_labels.push_back(window->webview().label());
  if (auto checked =
          check_new_labels(setup.label, setup.webview_label, window_labels(), webview_labels);
      !checked) {
    return checked.error();
  }
  // The origin is taken from the URL before setup is moved into the window.
  const std::string origin = window_origin(setup.url);
  WebKitWebContext* context = context_.get();
  if (setup.incognito) {
    auto ephemeral = ephemeral_context();
    if (!ephemeral) return ephemeral.error();
    context = *ephemeral;
  }
  // The returned pointer stays valid as windows_ grows, until the window is erased after its
  // destruction.
  auto& window = windows_.emplace_back(std::make_unique<GtkHostWindow>(
      *this, std::move(setup), content, origin, context, menu_bar_));
  return window.get();
}

GtkHostWindow* GtkShell::host_window(std::string_view label) {
  const auto found = std::find_if(windows_.begin(), windows_.end(), [label](const auto& window) {
    // Skipping destroyed windows lets a closed window's label be found as absent at once.
    return !window->is_destroyed() && window->label() == label;
  });
  return found == windows_.end() ? nullptr : found->get();
}

Window* GtkShell::find_window(std::string_view label) { return host_window(label); }

GtkHostWindow* GtkShell::window_of(WebKitWebView* view) {
  // A null view returns null without searching.
  if (!view) return nullptr;
  const auto found = std::find_if(windows_.begin(), windows_.end(), [view](const auto& window) {
    return window->host_webview().view() == view;
  });
  return found == windows_.end() ? nullptr : found->get();
}

std::vector<std::string> GtkShell::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& window : windows_) {
    if (!window->is_destroyed()) labels.push_back(window->label());
  }
  return labels;
}

void GtkShell::activate_menu_item(const std::string& window_label, const MenuItem& item) {
  // Menu activations reach the page work as events of the loop, never re-entrantly.
  post([this, window_label, item] {
    switch (item.action) {
      case MenuAction::Custom:
        if (menu_handler_) menu_handler_(MenuEvent{item.id, window_label});
        return;
      case MenuAction::Quit:
        quit();
        return;
      case MenuAction::Hide:
        // Hide iconifies, and ShowAll shows, every window in the list, including any still waiting
        // for erasure.
        for (const auto& window : windows_) window->iconify();
        return;
      case MenuAction::ShowAll:
        for (const auto& window : windows_) window->show();
        return;
      default:
        // Other actions reach the named window only if it still exists when the task runs.
        if (GtkHostWindow* window = host_window(window_label)) window->perform(item);
    }
  });
}

void GtkShell::window_destroyed(const GtkHostWindow* window) {
  // The wrapper goes on the next turn of the loop, outside the signal that reported it.
  post([this, window] {
    // Erasing the entry destroys the GtkHostWindow wrapper.
    std::erase_if(windows_, [window](const auto& each) { return each.get() == window; });
    // Closing the last window ends the application.
    if (windows_.empty() && running_) quit();
  });
}

}  // namespace tessaloom::platform::gtk
