#pragma once

#include <mutex>

#include "bridge/page_channel.h"
#include "platform/shell.h"

namespace tessaloom::app {

// Delivers host messages into the bridge's world of a webview's top frame, on the main
// thread, where the page side hands them to the callback.
class WebviewMessenger final : public bridge::PageMessenger {
 public:
  explicit WebviewMessenger(platform::Shell& shell) : shell_(&shell) {}

  void deliver(const std::string& webview_label, bridge::CallbackId callback,
               nlohmann::json payload) override;
  // Called before the shell goes: channels that outlive the host then send nothing.
  void detach();

 private:
  std::mutex mutex_;
  platform::Shell* shell_;
};

}  // namespace tessaloom::app
