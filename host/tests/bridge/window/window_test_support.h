/*
 * Helpers for driving real WebKitGTK windows from a test. spin_until repeatedly runs the default
 * GLib main context so GTK, WebKit and posted tasks make progress while a condition is polled
 * against a deadline. evaluate builds on it to run a script and wait for its callback. settle
 * builds on evaluate: it parks a page promise's outcome in a fresh window global and polls that
 * global. invoke wraps settle around the page's `__HOST_INTERNALS__.invoke`. pages turns a map
 * from paths to HTML into a scheme handler that serves those pages.
 */
#pragma once

// Driving real WebKitGTK windows from a test: spinning the main loop, running scripts and
// awaiting the page's promises, serving pages on a scheme.
#include <glib.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/scheme.h"
#include "platform/shell.h"

namespace tessaloom::bridge::window_test {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Default wait for spin_until, evaluate and settle when no other limit is given.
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
    // When nothing is pending, a 2 ms sleep keeps the loop from spinning the CPU while it waits
    // for WebKit or a timer.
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
    // A successful result is the script value's JSON text, which json::parse throws on if it is
    // not JSON. A failure becomes an error object, so callers can tell the two apart only by the
    // "error" key.
    value = result ? json::parse(result.value()) : json{{"error", result.error().message}};
  });
  if (!spin_until([&] { return value.has_value(); })) return json{{"error", "timed out"}};
  return *value;
}

// Awaits the promise `expression` in the page: {"value": ...} or {"error": rejection}.
inline json settle(platform::Webview& webview, const std::string& expression,
                   const std::string& world = "") {
  static int next = 0;
  // A new global for each call, so a later settle never reads an earlier call's outcome.
  const std::string slot = "window.__settled" + std::to_string(++next);
  // Chaining from Promise.resolve() turns a synchronous throw in `expression` into a rejection.
  // undefined is stored as null inside `value`, so the slot itself is only ever an object once it
  // has settled.
  evaluate(webview,
           "Promise.resolve().then(() => " + expression + ").then((value) => { " + slot +
               " = { value: value === undefined ? null : value }; }, (error) => { " + slot +
               " = { error: error instanceof Error ? error.message : error }; }); true",
           world);
  json result;
  spin_until([&] {
    result = evaluate(webview, slot + " ?? null", world);
    return !result.is_null();
  });
  return result.is_null() ? json{{"error", "never settled"}} : result;
}

inline json invoke(platform::Webview& webview, const std::string& command, const json& args = {}) {
  // The command is dumped as a JSON string, so quotes in it are escaped. Null args are sent as {}.
  return settle(webview, "window.__HOST_INTERNALS__.invoke(" + json(command).dump() + ", " +
                             (args.is_null() ? "{}" : args.dump()) + ")");
}

}  // namespace tessaloom::bridge::window_test
