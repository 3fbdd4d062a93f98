#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "acl/permission_set.h"
#include "bridge/bridge.h"
#include "bridge/menu_commands.h"
#include "bridge/resource_table.h"
#include "bridge/runtime.h"
#include "config/host_config.h"
#include "platform/shell.h"

namespace tessaloom::app {

// The host's side of the page bridge: the runtime whose workers run the commands and the
// bridge with a command table for the registered groups.
class HostBridge {
 public:
  // `groups` are the registered plugin names; `page_scripts` what every page gets after the
  // bridge. Everything passed by reference outlives this object.
  static Result<std::unique_ptr<HostBridge>> create(const config::HostConfig& config,
                                                    platform::Shell& shell,
                                                    const std::vector<std::string>& groups,
                                                    std::vector<platform::UserScript> page_scripts,
                                                    std::ostream& errors,
                                                    bridge::ResourceTable& resources);
  explicit HostBridge(std::vector<platform::UserScript> page_scripts);
  ~HostBridge();

  // What the webview with these labels gets: the bridge, then the page scripts.
  platform::WebviewContent webview_content(const std::string& window_label,
                                           const std::string& webview_label);
  bridge::Bridge& bridge() { return *bridge_; }
  // Hears every activation of a page-built menu item (main thread).
  void set_menu_activation_hook(std::function<void(const bridge::MenuItemActivated&)> hook) {
    menu_activated_ = std::move(hook);
  }

 private:
  acl::PermissionSet no_permissions_;  // when no set is compiled in, nothing is admitted
  std::vector<platform::UserScript> page_scripts_;
  std::unique_ptr<bridge::Bridge> bridge_;
  std::function<void(const bridge::MenuItemActivated&)> menu_activated_;
  // Last, so the workers are joined before the bridge and its commands go.
  std::unique_ptr<bridge::Runtime> runtime_;
};

}  // namespace tessaloom::app
