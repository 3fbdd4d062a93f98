/*
 * Carries callback results from any thread into a webview. The script is built on the caller's
 * thread, then posted to the shell's main-thread queue, where the webview is found by label and
 * the script runs. A mutex guards the shell pointer so that detach and deliver do not race.
 */
#include "app/webview_messenger.h"

#include "bridge/page_bridge.h"

namespace tessaloom::app {
namespace {

// Scans every window; returns null when no window's webview has this label, as after its window
// has closed.
platform::Webview* find_webview(platform::Shell& shell, const std::string& label) {
  for (const auto& window_label : shell.window_labels()) {
    platform::Window* window = shell.find_window(window_label);
    if (window && window->webview().label() == label) return &window->webview();
  }
  return nullptr;
}

}  // namespace

void WebviewMessenger::deliver(const std::string& webview_label, bridge::CallbackId callback,
                               nlohmann::json payload) {
  // Built here, on the sending thread; the main thread only looks the webview up.
  auto script = bridge::callback_script(callback, payload);
  // Holding the lock through post means detach cannot clear shell_ between the null check and the
  // posting.
  std::lock_guard lock(mutex_);
  if (!shell_) return;
  platform::Shell& shell = *shell_;
  shell.post([&shell, webview_label, script = std::move(script)] {
    if (platform::Webview* webview = find_webview(shell, webview_label)) {
      // The evaluation's result is ignored.
      webview->evaluate_script(script, std::string(bridge::kBridgeWorld),
                               [](const Result<std::string>&) {});
    }
  });
}

void WebviewMessenger::detach() {
  std::lock_guard lock(mutex_);
  shell_ = nullptr;
}

}  // namespace tessaloom::app
