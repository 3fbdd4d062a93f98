#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::bridge {

// Number of a callback that a page registered with `__HOST_INTERNALS__.transformCallback`.
// Pages draw them at random, so a message for a page that has since navigated away does not
// reach a callback of the next page.
using CallbackId = std::uint32_t;

// Carries host messages to the callbacks of the pages in the host's webviews.
class PageMessenger {
 public:
  virtual ~PageMessenger() = default;
  // Callable from any thread. Messages to one webview arrive in the order they were sent;
  // a webview that is gone, or a callback the page no longer has, drops them.
  virtual void deliver(const std::string& webview_label, CallbackId callback,
                       nlohmann::json payload) = 0;
};

// One page callback, held by the host for as long as it sends to it (a download's progress
// channel, an event listener). Copyable and usable from any thread.
class PageChannel {
 public:
  PageChannel(std::shared_ptr<PageMessenger> messenger, std::string webview_label,
              CallbackId callback)
      : messenger_(std::move(messenger)),
        webview_label_(std::move(webview_label)),
        callback_(callback) {}

  void send(nlohmann::json payload) const {
    if (messenger_) messenger_->deliver(webview_label_, callback_, std::move(payload));
  }
  const std::string& webview_label() const { return webview_label_; }
  CallbackId callback() const { return callback_; }

 private:
  std::shared_ptr<PageMessenger> messenger_;
  std::string webview_label_;
  CallbackId callback_;
};

// How a channel object of the page arrives among a call's arguments: its JSON form is
// "__CHANNEL__:" followed by its callback number.
inline constexpr std::string_view kChannelPrefix = "__CHANNEL__:";

// The callback number of a channel argument or of a plain callback number; an error text
// (without the argument's name) otherwise.
Result<CallbackId> decode_callback(const nlohmann::json& value);

}  // namespace tessaloom::bridge
