#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "acl/permission_set.h"
#include "bridge/page_channel.h"
#include "platform/result.h"
#include "platform/scheme.h"
#include "platform/webview_content.h"

namespace tessaloom::bridge {

// One admitted call as its handler gets it. It owns its data, so a handler can move it into
// a task that runs on another thread.
struct Call {
  std::string group;
  std::string name;
  nlohmann::json args;  // an object
  std::vector<platform::Header> headers;
  acl::Scope scope;  // allow and deny entries of the grants that admitted the call
  std::string window_label;
  std::string webview_label;
  std::string page_url;  // the calling frame's own URL
  bool top_frame = true;
  // Reaches the callbacks of the calling page (none in tests that need none).
  std::shared_ptr<PageMessenger> pages;
};

// Settles the page's promise exactly once, from any thread; a reply dropped unsettled
// rejects, so no call is left hanging.
using Reply = platform::MessageReply;

using Handler = std::function<void(Call, Reply)>;

// "plugin " + group + " not found": the group has no service in this host.
std::string unknown_group_text(std::string_view group);
// "command " + name + " not found": the group exists but does not implement the command.
std::string unknown_command_text(std::string_view name);

// The commands the bridge answers, by group and name. A group is known once its service (or
// built-in group) is registered, even while it implements no command.
class CommandTable {
 public:
  void add_group(std::string_view group);
  // Adds the group too; a second handler for the same command replaces the first.
  void add(std::string_view group, std::string_view name, Handler handler);

  bool has_group(std::string_view group) const;
  // The handler for `command` ("plugin:" + group + "|" + name), or the not-found text.
  Result<const Handler*> find(std::string_view command) const;

 private:
  std::map<std::string, std::map<std::string, Handler, std::less<>>, std::less<>> groups_;
};

// Splits "plugin:" + group + "|" + name; false for any other identifier.
struct CommandName {
  std::string_view group;
  std::string_view name;
};
bool split_command(std::string_view command, CommandName& out);

}  // namespace tessaloom::bridge
