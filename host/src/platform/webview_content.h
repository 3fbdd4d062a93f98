#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
  // The URL of the frame that posted (frame-attested channels), otherwise of the webview's
  // page when the message arrived.
  std::string page_url;
  std::string window_label;
  std::string webview_label;
  bool top_frame = true;  // false: posted from an iframe
};

// Answers one page message exactly once; the page's promise resolves with the JSON value
// or rejects with the text. Callable from any thread: the backend hands the answer to the
// main thread. Dropping an unanswered reply rejects the page's promise; discard() is the
// one way to leave it unanswered on purpose.
class MessageReply {
 public:
  using Sink = std::function<void(Result<std::string>)>;
  // Takes the message out of the page's reach without settling its promise.
  using Discard = std::function<void()>;

  explicit MessageReply(Sink sink, Discard discard = {})
      : sink_(std::move(sink)), discard_(std::move(discard)) {}
  MessageReply(MessageReply&&) noexcept = default;
  MessageReply& operator=(MessageReply&&) noexcept = delete;
  MessageReply(const MessageReply&) = delete;
  MessageReply& operator=(const MessageReply&) = delete;
  ~MessageReply() {
    if (sink_) sink_(fail("the host dropped the message without an answer"));
  }

  void resolve(std::string json) { answer(std::move(json)); }
  void reject(std::string message) { answer(fail(std::move(message))); }
  // The message is dropped without an answer: the page's promise never settles.
  void discard() {
    if (!sink_) return;
    sink_ = nullptr;
    if (auto discard = std::exchange(discard_, nullptr)) discard();
  }

 private:
  void answer(Result<std::string> outcome) {
    if (!sink_) return;
    auto sink = std::exchange(sink_, nullptr);
    discard_ = nullptr;
    sink(std::move(outcome));
  }

  Sink sink_;
  Discard discard_;
};

// Called on the main thread.
using MessageHandler = std::function<void(const ScriptMessage&, MessageReply)>;

// A name the page posts to: `window.webkit.messageHandlers[name].postMessage(value)` in the
// named script world (empty: the page's world); postMessage returns the reply's promise.
//
// On a frame-attested channel the world's own script posts `{url, top, body}`: the posting
// frame's real location.href, whether it is the top frame, and the page's value. Only a
// world that page code cannot reach may be attested this way.
struct MessageChannel {
  std::string name;
  std::string world;
  MessageHandler handler;
  bool frame_attested = false;
};

// What one webview's content manager holds, applied when the webview is created.
struct WebviewContent {
  std::vector<UserScript> scripts;  // run in this order
  std::vector<MessageChannel> channels;
  // The host's own page bridge, placed before `scripts` so that they can use it.
  std::vector<UserScript> bridge;
};

}  // namespace tessaloom::platform
