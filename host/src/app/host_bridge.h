#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "acl/permission_set.h"
#include "app/webview_messenger.h"
#include "bridge/bridge.h"
#include "bridge/event_hub.h"
#include "bridge/menu_commands.h"
#include "bridge/resource_table.h"
#include "bridge/runtime.h"
#include "config/host_config.h"
#include "platform/shell.h"

namespace tessaloom::app {

// Where the running executable is (the updater replaces the directory holding it); none:
// the process's own.
using ExecutableLocator = std::function<Result<std::filesystem::path>()>;

// The host's side of the page bridge: the runtime whose workers run the commands and the
// bridge with a command table for the registered groups.
class HostBridge {
 public:
  // `groups` are the registered plugin names; `page_scripts` what every page gets after the
  // bridge. Everything passed by reference outlives this object.
  static Result<std::unique_ptr<HostBridge>> create(
      const config::HostConfig& config, platform::Shell& shell, bridge::ResourceTable& resources,
      const std::vector<std::string>& groups, std::vector<platform::UserScript> page_scripts,
      std::ostream& errors, ExecutableLocator locate_executable = {});
  explicit HostBridge(std::vector<platform::UserScript> page_scripts);
  ~HostBridge();

  // What the webview with these labels gets: the bridge, then the page scripts.
  platform::WebviewContent webview_content(const std::string& window_label,
                                           const std::string& webview_label);
  bridge::Bridge& bridge() { return *bridge_; }
  // The pages' event system; the host raises its own events here too.
  bridge::EventHub& events() { return events_; }

  // A page-built menu item was chosen (main thread): the handler of the page that built it
  // hears the item's id, and so does every "menu-event" listener.
  void menu_item_activated(const bridge::MenuItemActivated& item);

 private:
  acl::PermissionSet no_permissions_;  // when no set is compiled in, nothing is admitted
  std::vector<platform::UserScript> page_scripts_;
  bridge::EventHub events_;
  std::shared_ptr<WebviewMessenger> messenger_;
  std::unique_ptr<bridge::Bridge> bridge_;
  // Last, so the workers are joined before the bridge and its commands go.
  std::unique_ptr<bridge::Runtime> runtime_;
};

}  // namespace tessaloom::app
