#pragma once

#include <iosfwd>

#include "acl/permission_set.h"
#include "bridge/command_table.h"
#include "bridge/invoke_key.h"
#include "platform/webview_content.h"

namespace tessaloom::bridge {

// Receives the pages' calls: checks the invoke key, asks the permission set about the
// calling frame, then runs the command. Called on the main thread.
class Bridge {
 public:
  // `permissions` outlives the bridge; refusals and dropped calls are reported on `errors`.
  Bridge(InvokeKey key, const acl::PermissionSet& permissions, CommandTable commands,
         std::ostream& errors);

  // Only the host's own bridge script may learn it.
  const InvokeKey& key() const { return key_; }

  enum class Delivery {
    Dropped,   // wrong or missing key: `answer` is never called
    Answered,  // `answer` is called exactly once, now or later
  };

  // `message` carries the page's body and what the transport itself knows of the sender
  // (window and webview labels, the frame's URL); nothing the page claims about itself is
  // believed.
  Delivery dispatch(const platform::ScriptMessage& message, platform::MessageReply::Sink answer);

 private:
  InvokeKey key_;
  const acl::PermissionSet& permissions_;
  CommandTable commands_;
  std::ostream& errors_;
};

}  // namespace tessaloom::bridge
