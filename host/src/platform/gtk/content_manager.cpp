/*
 * Builds one webview's WebKit content manager: it adds bridge scripts and then page scripts for
 * document start, and registers one reply-capable message handler per channel. Each incoming
 * message becomes a ScriptMessage, taken either from the script-built `{url, top, body}` object or
 * from the raw value plus the view's current URI, and goes to the channel's handler with a
 * MessageReply. That reply either answers through a sink that turns a JSON string back into a
 * JavaScript value on the main thread, or is discarded into a bounded per-channel list so the
 * page's promise stays pending.
 */
#include "platform/gtk/content_manager.h"

#include "platform/gtk/main_thread.h"

namespace tessaloom::platform::gtk {
namespace {

// Enough for any honest use; a flood of discarded messages cannot grow without end.
constexpr std::size_t kMaxKeptReplies = 256;

using ReplyPtr = std::shared_ptr<WebKitScriptMessageReply>;

// Takes its own WebKit reference so the reply outlives the signal callback; the last copy (sink,
// discard task or kept list) to go drops it with unref.
ReplyPtr share_reply(WebKitScriptMessageReply* reply) {
  return ReplyPtr(webkit_script_message_reply_ref(reply), webkit_script_message_reply_unref);
}

// An empty world name stands for the default world, which WebKit takes as null.
const char* world_or_null(const std::string& world) {
  return world.empty() ? nullptr : world.c_str();
}

// Serialises with no indentation; a null result becomes the text "null", so the handler always
// receives parseable JSON.
std::string to_json(JSCValue* value) {
  GCharPtr json(jsc_value_to_json(value, 0));
  return json ? std::string(json.get()) : std::string("null");
}

// The page's promise settles on the main thread, whichever thread answered.
MessageReply::Sink reply_sink(ReplyPtr reply, std::shared_ptr<JSCContext> context) {
  // The context is kept alive with the reply because the answer is parsed into a value of the
  // page's own JavaScript context, possibly long after the message arrived.
  return [reply = std::move(reply), context = std::move(context)](Result<std::string> outcome) {
    post_to_main([reply, context, outcome = std::move(outcome)] {
      // A failed outcome rejects the page's promise with the error's message text.
      if (!outcome) {
        webkit_script_message_reply_return_error_message(reply.get(),
                                                         outcome.error().message.c_str());
        return;
      }
      auto value = adopt(jsc_value_new_from_json(context.get(), outcome.value().c_str()));
      // Unparseable text such as "{" rejects the promise instead of resolving it with nothing.
      if (!value) {
        webkit_script_message_reply_return_error_message(reply.get(),
                                                         "the host answered with invalid JSON");
        return;
      }
      webkit_script_message_reply_return_value(reply.get(), value.get());
    });
  };
}

// What a frame-attested message says about its frame: `{url, top, body}` from the world's
// own script. Anything else is not from that script and is not believed.
bool read_attested(JSCValue* value, ScriptMessage& message) {
  if (!jsc_value_is_object(value)) return false;
  auto url = adopt(jsc_value_object_get_property(value, "url"));
  auto top = adopt(jsc_value_object_get_property(value, "top"));
  auto body = adopt(jsc_value_object_get_property(value, "body"));
  // Only `url` and `top` are type-checked; `body` is serialised whatever it holds.
  if (!jsc_value_is_string(url.get()) || !jsc_value_is_boolean(top.get())) return false;
  GCharPtr url_text(jsc_value_to_string(url.get()));
  // A null string conversion leaves the page URL empty.
  message.page_url = url_text ? url_text.get() : "";
  message.top_frame = jsc_value_to_boolean(top.get());
  message.body_json = to_json(body.get());
  return true;
}

}  // namespace

ContentManager::ContentManager(const WebviewContent& content, std::shared_ptr<MessageOrigin> origin)
    : manager_(adopt(webkit_user_content_manager_new())) {
  // Bridge scripts are gathered first so they are added to the manager ahead of the page's own
  // scripts.
  std::vector<const UserScript*> scripts;
  for (const auto& script : content.bridge) scripts.push_back(&script);
  for (const auto& script : content.scripts) scripts.push_back(&script);
  for (const UserScript* each : scripts) {
    const UserScript& script = *each;
    const auto frames = script.main_frame_only ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME
                                               : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
    constexpr auto start = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    WebKitUserScript* user_script =
        script.world.empty()
            ? webkit_user_script_new(script.source.c_str(), frames, start, nullptr, nullptr)
            : webkit_user_script_new_for_world(script.source.c_str(), frames, start,
                                               script.world.c_str(), nullptr, nullptr);
    webkit_user_content_manager_add_script(manager_.get(), user_script);
    // The manager holds its own reference once the script is added, so this one is dropped at
    // once.
    webkit_user_script_unref(user_script);
  }
  for (const auto& channel : content.channels) {
    // Each Binding lives behind a unique_ptr so its address, passed as signal data, stays fixed
    // while bindings_ grows.
    auto& binding = bindings_.emplace_back(std::make_unique<Binding>(
        Binding{channel, origin, std::make_shared<std::vector<ReplyPtr>>()}));
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager_.get(), channel.name.c_str(), world_or_null(channel.world));
    // The detailed signal name limits each connection to messages sent on its own channel.
    const std::string signal = "script-message-with-reply-received::" + channel.name;
    g_signal_connect(manager_.get(), signal.c_str(), G_CALLBACK(on_message), binding.get());
  }
}

ContentManager::~ContentManager() {
  // Disconnecting by each binding's address ensures no later signal reaches a Binding freed along
  // with bindings_.
  for (const auto& binding : bindings_) {
    g_signal_handlers_disconnect_by_data(manager_.get(), binding.get());
  }
}

gboolean ContentManager::on_message(WebKitUserContentManager*, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer data) {
  auto* binding = static_cast<Binding*>(data);
  const auto& origin = *binding->origin;
  ScriptMessage message{{}, {}, origin.window_label, origin.webview_label, true};
  // Frame-attested channels take the page URL and top-frame flag only from the script's object; a
  // malformed one is rejected here and the handler is never called.
  if (binding->channel.frame_attested) {
    if (!read_attested(value, message)) {
      webkit_script_message_reply_return_error_message(reply, "malformed bridge message");
      return TRUE;
    }
  } else {
    // The whole value is the body, and the URL is read from the view now; with the view cleared it
    // stays empty.
    message.body_json = to_json(value);
    if (origin.view) {
      if (const char* uri = webkit_web_view_get_uri(origin.view)) message.page_url = uri;
    }
  }
  ReplyPtr shared = share_reply(reply);
  // A discarded message keeps its reply unanswered for as long as the webview lives, so its
  // promise never settles (letting the reply go would reject it).
  auto discard = [kept = binding->kept, shared] {
    post_to_main([kept, shared] {
      // At 256 kept replies the oldest is let go to make room, which rejects that one promise.
      if (kept->size() >= kMaxKeptReplies) kept->erase(kept->begin());
      kept->push_back(shared);
    });
  };
  // The handler may answer or discard from any thread; both paths hop to the main thread.
  binding->channel.handler(
      message, MessageReply(reply_sink(shared, share(jsc_value_get_context(value))), discard));
  return TRUE;
}

}  // namespace tessaloom::platform::gtk
