#pragma once

// What the window tests share: pages served from a map, spinning the main context, page
// scripts and bridge calls awaited from C++, and a host on the real GTK shell with the
// product's permission set. Header-only; each test binary includes it once.
#include <glib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "acl/permission_set.h"
#include "app/host.h"
#include "app/services.h"
#include "platform/gtk/gtk_shell.h"

namespace tessaloom::bridge::window_test {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

inline constexpr auto kTimeout = std::chrono::seconds(60);

inline platform::SchemeResponse page(const char* html) {
  const std::string text(html);
  return {200, {{"Content-Type", "text/html; charset=utf-8"}}, {text.begin(), text.end()}};
}

inline platform::SchemeHandler pages(std::map<std::string, const char*> by_path) {
  return [by_path](const platform::SchemeRequest& request) {
    const auto path_at = request.url.find('/', request.url.find("://") + 3);
    const std::string path = path_at == std::string::npos ? "/" : request.url.substr(path_at);
    const auto found = by_path.find(path);
    if (found == by_path.end()) return platform::SchemeResponse{404, {}, {}};
    return page(found->second);
  };
}

// Runs the default main context (GTK, WebKit, the posted tasks) until `done` or the time-out.
template <class Done>
bool spin_until(Done done, std::chrono::milliseconds timeout = kTimeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    g_main_context_iteration(nullptr, FALSE);
    if (!g_main_context_pending(nullptr)) g_usleep(2000);
  }
  return true;
}

inline void spin_for(std::chrono::milliseconds time) {
  spin_until([] { return false; }, time);
}

// The script's value, or {"error": message}.
inline json evaluate(platform::Webview& webview, const std::string& source,
                     const std::string& world = "") {
  std::optional<json> value;
  webview.evaluate_script(source, world, [&value](Result<std::string> result) {
    value = result ? json::parse(result.value()) : json{{"error", result.error().message}};
  });
  if (!spin_until([&] { return value.has_value(); })) return json{{"error", "timed out"}};
  return *value;
}

// Awaits the promise `expression` in the page: {"value": ...} or {"error": rejection}.
inline json settle(platform::Webview& webview, const std::string& expression,
                   const std::string& world = "", std::chrono::milliseconds timeout = kTimeout) {
  static int next = 0;
  const std::string slot = "window.__settled" + std::to_string(++next);
  evaluate(webview,
           "Promise.resolve().then(() => " + expression + ").then((value) => { " + slot +
               " = { value: value === undefined ? null : value }; }, (error) => { " + slot +
               " = { error: error instanceof Error ? error.message : error }; }); true",
           world);
  json result;
  spin_until(
      [&] {
        result = evaluate(webview, slot + " ?? null", world);
        return !result.is_null();
      },
      timeout);
  return result.is_null() ? json{{"error", "never settled"}} : result;
}

inline json invoke(platform::Webview& webview, const std::string& command, const json& args = {}) {
  return settle(webview, "window.__HOST_INTERNALS__.invoke(" + json(command).dump() + ", " +
                             (args.is_null() ? "{}" : args.dump()) + ")");
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Captures standard error (the host writes its bridge lines there) while it lives.
class CapturedErrors {
 public:
  CapturedErrors() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(previous_); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  std::string text() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  std::streambuf* previous_;
};

// Website data and caches under `home`, so a run leaves nothing behind.
inline void use_private_data_dirs(const std::filesystem::path& home) {
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

// The host as main() assembles it, on the real GTK shell and the product's permission set
// for the service "https://app.workspace.example"; the app scheme answers with `app_pages`.
// `adjust` may change the parts before the host starts.
inline std::variant<std::unique_ptr<app::Host>, app::StartupFailure> start_host(
    platform::SchemeHandler app_pages, const std::function<void(app::HostParts&)>& adjust = {}) {
  static const acl::PermissionSet permissions = [] {
    auto built = acl::build_permission_set(
        {"https://app.workspace.example", "workspace.example", "https://localhost:3000"});
    return built ? std::move(built).value() : acl::PermissionSet{};
  }();
  app::HostParts parts;
  parts.build_settings = [] {
    config::BuildSettings settings;
    settings.service_origin = "https://app.workspace.example";
    settings.registrable_domain = "workspace.example";
    settings.dev_origin = "https://localhost:3000";
    return settings;
  };
  parts.tables = {nullptr, &permissions};
  parts.make_shell = platform::gtk::make_shell;
  parts.services = app::native_services;
  parts.app_scheme = [app_pages](const config::HostConfig&) { return app_pages; };
  if (adjust) adjust(parts);
  return app::Host::start(parts);
}

inline bool wait_loaded(platform::Window& window) {
  return spin_until([&] {
    // The webview starts on about:blank, which is complete at once.
    return evaluate(window.webview(),
                    "location.href !== 'about:blank' && document.readyState === 'complete'") ==
           true;
  });
}

// A window as the host makes them (bridge and page scripts), once its page has loaded.
inline platform::Window* open_window(app::Host& host, const std::string& label,
                                     const std::string& url) {
  platform::WindowSetup setup;
  setup.label = label;
  setup.title = label;
  setup.url = url;
  auto created = host.shell().create_window(setup, host.webview_content(setup));
  if (!created) return nullptr;
  return wait_loaded(**created) ? *created : nullptr;
}

}  // namespace tessaloom::bridge::window_test
