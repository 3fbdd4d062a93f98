/*
 * Wraps one WebKitWebView for a host window: the view is created with the shared web context, the
 * content's user content manager and per-window settings, and a shared MessageOrigin records which
 * window and webview it belongs to. Load signals are forwarded to observer_, scripts are evaluated
 * asynchronously with their result turned into JSON, and the inspector is toggled on request.
 * forget_view cuts every signal tied to this object and nulls the view, after which the other
 * methods do nothing, or fail in the case of evaluate_script.
 */
#include <memory>

#include "platform/gtk/gtk_host.h"

namespace tessaloom::platform::gtk {
namespace {

// Only the user agent is overridden, and only when the setup gives one. The caller receives a new
// reference, which the constructor adopts.
WebKitSettings* webview_settings(const WindowSetup& setup) {
  WebKitSettings* settings = webkit_settings_new();
  if (setup.user_agent) webkit_settings_set_user_agent(settings, setup.user_agent->c_str());
  return settings;
}

void finish_evaluation(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes back the handler that evaluate_script released into GLib, so it is deleted after it runs
  // on either path.
  std::unique_ptr<ScriptResultHandler> done(static_cast<ScriptResultHandler*>(data));
  GError* raw_error = nullptr;
  auto value = adopt(
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &raw_error));
  GErrorPtr error(raw_error);
  if (error) {
    (*done)(fail(error->message));
    return;
  }
  // Indent 0 gives compact JSON. When no JSON text comes back, the handler receives the string
  // "null".
  GCharPtr json(jsc_value_to_json(value.get(), 0));
  (*done)(std::string(json ? json.get() : "null"));
}

}  // namespace

// message_origin_ copies label_ after label_ has been moved in, so label_ must be initialized
// first. The origin's view starts null and is filled in once the view exists.
GtkHostWebview::GtkHostWebview(std::string label, std::string window_label,
                               WebKitWebContext* context, const WebviewContent& content,
                               const WindowSetup& setup)
    : label_(std::move(label)),
      message_origin_(
          std::make_shared<MessageOrigin>(MessageOrigin{window_label, label_, nullptr})),
      content_(content, message_origin_) {
  auto settings = adopt(webview_settings(setup));
  // The web context and the user content manager are passed as construction properties.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                       "user-content-manager", content_.get(), "settings",
                                       settings.get(), nullptr));
  message_origin_->view = view_;
  // Removing the drop target is what stops drops onto the page.
  if (!setup.drag_drop_enabled) gtk_drag_dest_unset(GTK_WIDGET(view_));
  // Both handlers are keyed by `this`, so forget_view can disconnect them in one call.
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(on_load_failed), this);
}

GtkHostWebview::~GtkHostWebview() { forget_view(); }

// Returns at once on a second call, because the destructor and the window's destroy handler can
// both reach it.
void GtkHostWebview::forget_view() {
  if (!view_) return;
  g_signal_handlers_disconnect_by_data(view_, this);
  if (devtools_enabled_) {
    // Inspector handlers exist only after the first toggle_devtools call, so they are disconnected
    // only in that case.
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_inspector(view_), this);
  }
  // Anything else holding the shared origin now sees no view.
  message_origin_->view = nullptr;
  view_ = nullptr;
}

std::string GtkHostWebview::url() const {
  const char* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  return uri ? uri : "";
}

void GtkHostWebview::navigate(const std::string& url) {
  if (view_) webkit_web_view_load_uri(view_, url.c_str());
}

// An empty world runs the script in the page's default world. On a closed view the handler fails
// synchronously; otherwise ownership passes to finish_evaluation.
void GtkHostWebview::evaluate_script(const std::string& source, const std::string& world,
                                     ScriptResultHandler done) {
  if (!view_) {
    done(fail("the webview is closed"));
    return;
  }
  auto owned = std::make_unique<ScriptResultHandler>(std::move(done));
  webkit_web_view_evaluate_javascript(view_, source.c_str(), static_cast<gssize>(source.size()),
                                      world.empty() ? nullptr : world.c_str(), nullptr, nullptr,
                                      finish_evaluation, owned.release());
}

// Developer extras stay off (no "Inspect Element" in the context menu) until a page asks for
// the developer tools.
void GtkHostWebview::toggle_devtools() {
  if (!view_) return;
  WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
  // The first call enables developer extras and connects "closed" exactly once.
  if (!devtools_enabled_) {
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view_), TRUE);
    g_signal_connect(inspector, "closed", G_CALLBACK(on_inspector_closed), this);
    devtools_enabled_ = true;
  }
  // devtools_open_ is reset by on_inspector_closed when the user closes the inspector, so the next
  // toggle shows it again rather than closing an already closed inspector.
  if (devtools_open_) {
    webkit_web_inspector_close(inspector);
    devtools_open_ = false;
  } else {
    webkit_web_inspector_show(inspector);
    devtools_open_ = true;
  }
}

void GtkHostWebview::on_inspector_closed(WebKitWebInspector*, gpointer self) {
  static_cast<GtkHostWebview*>(self)->devtools_open_ = false;
}

void GtkHostWebview::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  const auto* webview = static_cast<GtkHostWebview*>(self);
  if (!webview->observer_) return;
  const char* uri = webkit_web_view_get_uri(view);
  // Only Started and Finished are forwarded; the other load events are ignored.
  if (event == WEBKIT_LOAD_STARTED) {
    webview->observer_({LoadEvent::Kind::Started, uri ? uri : "", {}});
  } else if (event == WEBKIT_LOAD_FINISHED) {
    webview->observer_({LoadEvent::Kind::Finished, uri ? uri : "", {}});
  }
}

gboolean GtkHostWebview::on_load_failed(WebKitWebView*, WebKitLoadEvent, const char* uri,
                                        GError* error, gpointer self) {
  const auto* webview = static_cast<GtkHostWebview*>(self);
  if (webview->observer_) {
    webview->observer_({LoadEvent::Kind::Failed, uri ? uri : "", error ? error->message : ""});
  }
  return FALSE;  // the webview shows its own error page
}

}  // namespace tessaloom::platform::gtk
