#include "platform/gtk/content_manager.h"

#include "platform/gtk/main_thread.h"

namespace tessaloom::platform::gtk {
namespace {

using ReplyPtr = std::shared_ptr<WebKitScriptMessageReply>;

ReplyPtr share_reply(WebKitScriptMessageReply* reply) {
  return ReplyPtr(webkit_script_message_reply_ref(reply), webkit_script_message_reply_unref);
}

const char* world_or_null(const std::string& world) {
  return world.empty() ? nullptr : world.c_str();
}

std::string to_json(JSCValue* value) {
  GCharPtr json(jsc_value_to_json(value, 0));
  return json ? std::string(json.get()) : std::string("null");
}

// The page's promise settles on the main thread, whichever thread answered.
MessageReply::Sink reply_sink(ReplyPtr reply, std::shared_ptr<JSCContext> context) {
  return [reply = std::move(reply), context = std::move(context)](Result<std::string> outcome) {
    post_to_main([reply, context, outcome = std::move(outcome)] {
      if (!outcome) {
        webkit_script_message_reply_return_error_message(reply.get(),
                                                         outcome.error().message.c_str());
        return;
      }
      auto value = adopt(jsc_value_new_from_json(context.get(), outcome.value().c_str()));
      if (!value) {
        webkit_script_message_reply_return_error_message(reply.get(),
                                                         "the host answered with invalid JSON");
        return;
      }
      webkit_script_message_reply_return_value(reply.get(), value.get());
    });
  };
}

}  // namespace

ContentManager::ContentManager(const WebviewContent& content, std::shared_ptr<MessageOrigin> origin)
    : manager_(adopt(webkit_user_content_manager_new())) {
  for (const auto& script : content.scripts) {
    const auto frames = script.main_frame_only ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME
                                               : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
    constexpr auto start = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    WebKitUserScript* user_script =
        script.world.empty()
            ? webkit_user_script_new(script.source.c_str(), frames, start, nullptr, nullptr)
            : webkit_user_script_new_for_world(script.source.c_str(), frames, start,
                                               script.world.c_str(), nullptr, nullptr);
    webkit_user_content_manager_add_script(manager_.get(), user_script);
    webkit_user_script_unref(user_script);
  }
  for (const auto& channel : content.channels) {
    auto& binding = bindings_.emplace_back(std::make_unique<Binding>(Binding{channel, origin}));
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager_.get(), channel.name.c_str(), world_or_null(channel.world));
    const std::string signal = "script-message-with-reply-received::" + channel.name;
    g_signal_connect(manager_.get(), signal.c_str(), G_CALLBACK(on_message), binding.get());
  }
}

ContentManager::~ContentManager() {
  for (const auto& binding : bindings_) {
    g_signal_handlers_disconnect_by_data(manager_.get(), binding.get());
  }
}

gboolean ContentManager::on_message(WebKitUserContentManager*, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer data) {
  const auto* binding = static_cast<const Binding*>(data);
  const auto& origin = *binding->origin;
  std::string page_url;
  if (origin.view) {
    if (const char* uri = webkit_web_view_get_uri(origin.view)) page_url = uri;
  }
  ScriptMessage message{to_json(value), std::move(page_url), origin.window_label,
                        origin.webview_label};
  binding->channel.handler(
      message, MessageReply(reply_sink(share_reply(reply), share(jsc_value_get_context(value)))));
  return TRUE;
}

}  // namespace tessaloom::platform::gtk
