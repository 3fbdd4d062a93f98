#include "bridge/bridge.h"

#include <exception>
#include <ostream>

#include "bridge/invocation.h"
#include "platform/origin.h"

namespace tessaloom::bridge {

Bridge::Bridge(InvokeKey key, const acl::PermissionSet& permissions, CommandTable commands,
               std::ostream& errors, Executor run_handler, std::shared_ptr<PageMessenger> pages)
    : key_(std::move(key)),
      permissions_(permissions),
      commands_(std::move(commands)),
      errors_(errors),
      run_handler_(std::move(run_handler)),
      pages_(std::move(pages)) {}

Bridge::Delivery Bridge::dispatch(const platform::ScriptMessage& message,
                                  platform::MessageReply reply) {
  Envelope envelope = decode_envelope(message.body_json);
  if (!key_.matches(envelope.invoke_key)) {
    // Only what the transport reports goes into the log, and of the page only its origin:
    // its body and its URL's path and query may carry anything.
    errors_ << "bridge: dropped a call without the invoke key from window `" << message.window_label
            << "` at " << platform::window_origin(message.page_url) << std::endl;
    reply.discard();
    return Delivery::Dropped;
  }
  if (!envelope.request) {
    reply.reject(envelope.request.error().message);
    return Delivery::Answered;
  }
  Request& request = *envelope.request;

  Call call;
  CommandName parts;
  if (split_command(request.command, parts)) {
    const acl::Caller caller{message.window_label, message.webview_label, message.page_url};
    auto admitted = acl::admit(permissions_, caller, request.command);
    if (!admitted) {
      reply.reject(admitted.error());
      return Delivery::Answered;
    }
    call.group = parts.group;
    call.name = parts.name;
    call.scope = std::move(admitted).value().scope;
  }
  const auto handler = commands_.find(request.command);
  if (!handler) {
    reply.reject(handler.error().message);
    return Delivery::Answered;
  }
  call.args = std::move(request.args);
  call.headers = std::move(request.headers);
  call.window_label = message.window_label;
  call.webview_label = message.webview_label;
  call.page_url = message.page_url;
  call.top_frame = message.top_frame;
  call.pages = pages_;
  // The executor's tasks must be copyable; the reply travels in a shared pointer and, should
  // the task be dropped unrun, rejects as it goes.
  auto run = [this, handler = *handler, call = std::make_shared<Call>(std::move(call)),
              reply = std::make_shared<Reply>(std::move(reply)),
              command = std::move(request.command)] {
    try {
      (*handler)(std::move(*call), std::move(*reply));
    } catch (const std::exception& error) {
      // The reply was settled (or rejected as it was dropped) on the way out.
      errors_ << "bridge: " << command << " failed: " << error.what() << std::endl;
    }
  };
  if (run_handler_) {
    run_handler_(std::move(run));
  } else {
    run();
  }
  return Delivery::Answered;
}

}  // namespace tessaloom::bridge
