#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"

namespace tessaloom::platform {

// A script placed at the start of every document, before the page's own scripts.
// `world` empty means the page's own script world; any other name is an isolated
// world that shares the DOM but not the page's globals.
struct UserScript {
  std::string source;
  std::string world;
  bool main_frame_only = true;
};

// A message a page posted to the host.
struct ScriptMessage {
  std::string body_json;  // the posted value, as JSON text
  std::string page_url;   // the URL of the webview's page when the message arrived
  std::string window_label;
  std::string webview_label;
};

// Answers one page message exactly once; the page's promise resolves with the JSON value
// or rejects with the text. Callable from any thread: the backend hands the answer to the
// main thread. Dropping an unanswered reply rejects the page's promise.
class MessageReply {
 public:
  using Sink = std::function<void(Result<std::string>)>;

  explicit MessageReply(Sink sink) : sink_(std::move(sink)) {}
  MessageReply(MessageReply&&) noexcept = default;
  MessageReply& operator=(MessageReply&&) noexcept = delete;
  MessageReply(const MessageReply&) = delete;
  MessageReply& operator=(const MessageReply&) = delete;
  ~MessageReply() {
    if (sink_) sink_(fail("the host dropped the message without an answer"));
  }

  void resolve(std::string json) { answer(std::move(json)); }
  void reject(std::string message) { answer(fail(std::move(message))); }

 private:
  void answer(Result<std::string> outcome) {
    if (!sink_) return;
    auto sink = std::move(sink_);
    sink_ = nullptr;
    sink(std::move(outcome));
  }

  Sink sink_;
};

// Called on the main thread.
using MessageHandler = std::function<void(const ScriptMessage&, MessageReply)>;

// A name the page posts to: `window.webkit.messageHandlers[name].postMessage(value)` in the
// named script world (empty: the page's world); postMessage returns the reply's promise.
struct MessageChannel {
  std::string name;
  std::string world;
  MessageHandler handler;
};

// What one webview's content manager holds, applied when the webview is created.
struct WebviewContent {
  std::vector<UserScript> scripts;  // run in this order
  std::vector<MessageChannel> channels;
};

}  // namespace tessaloom::platform
