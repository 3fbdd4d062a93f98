#pragma once

#include <iosfwd>
#include <memory>

#include "acl/permission_set.h"
#include "bridge/command_table.h"
#include "bridge/invoke_key.h"
#include "bridge/runtime.h"
#include "platform/webview_content.h"

namespace tessaloom::bridge {

// Receives the pages' calls: checks the invoke key, asks the permission set about the
// calling frame, then hands the command to `run_handler` (the runtime's worker threads in
// the host). Called on the main thread.
class Bridge {
 public:
  // `permissions` outlives the bridge; refusals and dropped calls are reported on `errors`.
  Bridge(InvokeKey key, const acl::PermissionSet& permissions, CommandTable commands,
         std::ostream& errors, Executor run_handler = {},
         std::shared_ptr<PageMessenger> pages = nullptr);

  // Only the host's own bridge script may learn it.
  const InvokeKey& key() const { return key_; }

  enum class Delivery {
    Dropped,   // wrong or missing key: the reply is discarded, the page gets no answer
    Answered,  // the reply is settled exactly once, now or later
  };

  // `message` carries the page's body and what the transport itself knows of the sender
  // (window and webview labels, the frame's URL); nothing the page claims about itself is
  // believed.
  Delivery dispatch(const platform::ScriptMessage& message, platform::MessageReply reply);
  Delivery dispatch(const platform::ScriptMessage& message, platform::MessageReply::Sink answer) {
    return dispatch(message, platform::MessageReply(std::move(answer)));
  }

 private:
  InvokeKey key_;
  const acl::PermissionSet& permissions_;
  CommandTable commands_;
  std::ostream& errors_;
  Executor run_handler_;
  std::shared_ptr<PageMessenger> pages_;
};

}  // namespace tessaloom::bridge
