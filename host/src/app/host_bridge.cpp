#include "app/host_bridge.h"

#include <algorithm>

#include "bridge/desktop_commands.h"
#include "bridge/page_bridge.h"
#include "bridge/query_commands.h"
#include "bridge/webview_queries.h"
#include "bridge/window_commands.h"
#include "bridge/window_options.h"
#include "bridge/window_queries.h"

namespace tessaloom::app {
namespace {

bool has(const std::vector<std::string>& groups, std::string_view name) {
  return std::find(groups.begin(), groups.end(), name) != groups.end();
}

const platform::WindowSetup* main_window(const config::HostConfig& config) {
  for (const auto& window : config.windows) {
    if (window.setup.label == "main") return &window.setup;
  }
  return config.windows.empty() ? nullptr : &config.windows.front().setup;
}

}  // namespace

HostBridge::HostBridge(std::vector<platform::UserScript> page_scripts)
    : page_scripts_(std::move(page_scripts)) {}

HostBridge::~HostBridge() {
  // The workers finish their queued commands while the bridge still exists.
  runtime_.reset();
}

Result<std::unique_ptr<HostBridge>> HostBridge::create(
    const config::HostConfig& config, platform::Shell& shell,
    const std::vector<std::string>& groups, std::vector<platform::UserScript> page_scripts,
    std::ostream& errors) {
  auto key = bridge::InvokeKey::generate();
  if (!key) return key.error();
  auto host = std::make_unique<HostBridge>(std::move(page_scripts));
  HostBridge* self = host.get();

  bridge::CommandTable table;
  for (const auto& group : groups) table.add_group(group);
  const platform::WindowSetup* main = main_window(config);
  bridge::add_window_commands(
      table, {shell,
              [self](const platform::WindowSetup& setup) {
                return self->webview_content(
                    setup.label, setup.webview_label.empty() ? setup.label : setup.webview_label);
              },
              bridge::created_window_defaults(main ? *main : platform::WindowSetup{})});
  const bridge::DesktopServices desktop{shell.desktop(), config.identity.product_name, errors};
  if (has(groups, "opener")) bridge::add_opener_commands(table, desktop);
  if (has(groups, "shell")) bridge::add_shell_commands(table, desktop);
  if (has(groups, "notification")) bridge::add_notification_commands(table, desktop);
  if (has(groups, "app")) {
    bridge::add_app_commands(
        table, {config.identity.product_name, config.identity.version, config.identity.identifier});
  }
  if (has(groups, "path")) bridge::add_path_commands(table);
  if (has(groups, "window")) bridge::add_window_queries(table, shell);
  if (has(groups, "webview")) bridge::add_webview_queries(table, shell);

  host->runtime_ = std::make_unique<bridge::Runtime>();
  const acl::PermissionSet& permissions =
      config.permission_set ? *config.permission_set : host->no_permissions_;
  host->bridge_ = std::make_unique<bridge::Bridge>(std::move(*key), permissions, std::move(table),
                                                   errors, host->runtime_->executor());
  return host;
}

platform::WebviewContent HostBridge::webview_content(const std::string& window_label,
                                                     const std::string& webview_label) {
  return bridge::bridge_content(*bridge_, window_label, webview_label, page_scripts_);
}

}  // namespace tessaloom::app
