/*
 * Assembles the page bridge: a command table with commands for each enabled group, the worker
 * runtime, the webview messenger, and the event hub that menus and the event commands share.
 * create builds the table from the group names and the configuration, then hands it, the
 * permission set and a new invoke key to bridge::Bridge. webview_content later asks that bridge
 * for each webview's injected content. The destructor stops the runtime before detaching the
 * messenger.
 */
#include "app/host_bridge.h"

#include <algorithm>

#include "app/default_menu.h"
#include "bridge/arguments.h"
#include "bridge/desktop_commands.h"
#include "bridge/event_commands.h"
#include "bridge/image_commands.h"
#include "bridge/page_bridge.h"
#include "bridge/query_commands.h"
#include "bridge/webview_queries.h"
#include "bridge/window_commands.h"
#include "bridge/window_options.h"
#include "bridge/window_queries.h"
#include "updater/bundle.h"
#include "updater/commands.h"

namespace tessaloom::app {
namespace {

bool has(const std::vector<std::string>& groups, std::string_view name) {
  return std::find(groups.begin(), groups.end(), name) != groups.end();
}

// Prefers the window labelled "main", otherwise the first configured one; it returns null when
// there are none, and created windows then start from a default setup.
const platform::WindowSetup* main_window(const config::HostConfig& config) {
  for (const auto& window : config.windows) {
    if (window.setup.label == "main") return &window.setup;
  }
  return config.windows.empty() ? nullptr : &config.windows.front().setup;
}

#ifdef TESSALOOM_BUNDLE_TYPE
// Set only when the build defines the bundle type; otherwise the app commands report none.
constexpr std::optional<std::string_view> kBundle = TESSALOOM_BUNDLE_TYPE;
#else
constexpr std::optional<std::string_view> kBundle;
#endif
std::optional<std::string> bundle_type() {
  return kBundle ? std::optional<std::string>(*kBundle) : std::nullopt;
}
constexpr const char* kShellVersion = TESSALOOM_SHELL_VERSION;

// The "updater" commands; their download events go to the page's `onEvent` channel.
void add_updater(bridge::CommandTable& table, const config::HostConfig& config,
                 bridge::ResourceTable& resources, ExecutableLocator locate_executable,
                 bridge::Runtime& runtime) {
  updater::UpdaterOptions options;
  options.endpoints = config.updater.endpoints;
  options.pubkey = config.updater.pubkey;
  options.current_version = config.identity.version;
  options.locate_executable = std::move(locate_executable);
  options.trusted_certificates = config.updater.trusted_certificates;
  updater::CommandServices services;
  services.updater = std::make_shared<updater::Updater>(std::move(options), resources);
  // Updater work runs on the same runtime executor the bridge uses.
  services.run_on_worker = runtime.executor();
  // The call's "onEvent" channel argument becomes the sink for download events; a call without one
  // gets the argument error back.
  services.open_channel = [](const bridge::Call& call,
                             const nlohmann::json&) -> Result<updater::DownloadEvents> {
    auto channel = bridge::Arguments(call).channel("onEvent");
    if (!channel) return channel.error();
    return updater::DownloadEvents(
        [channel = std::move(*channel)](const nlohmann::json& event) { channel.send(event); });
  };
  updater::add_updater_commands(table, std::move(services));
}

}  // namespace

HostBridge::HostBridge(std::vector<platform::UserScript> page_scripts)
    : page_scripts_(std::move(page_scripts)) {}

HostBridge::~HostBridge() {
  // The workers finish their queued commands while the bridge still exists.
  runtime_.reset();
  // Detached only after the runtime is gone, so queued commands can still reach the messenger
  // until then.
  if (messenger_) messenger_->detach();
}

Result<std::unique_ptr<HostBridge>> HostBridge::create(
    const config::HostConfig& config, platform::Shell& shell, bridge::ResourceTable& resources,
    const std::vector<std::string>& groups, std::vector<platform::UserScript> page_scripts,
    std::ostream& errors, ExecutableLocator locate_executable) {
  // The key comes first; if it can't be made, nothing else is built.
  auto key = bridge::InvokeKey::generate();
  if (!key) return key.error();
  auto host = std::make_unique<HostBridge>(std::move(page_scripts));
  // A raw pointer for the lambdas below; the HostBridge is on the heap, so the pointer stays valid
  // while the object lives, even after the unique_ptr moves.
  HostBridge* self = host.get();

  host->messenger_ = std::make_shared<WebviewMessenger>(shell);
  host->runtime_ = std::make_unique<bridge::Runtime>();
  // Callers without a locator get the running process's executable.
  if (!locate_executable) locate_executable = updater::running_executable;

  bridge::CommandTable table;
  // Every group name is registered in the table, including names that add no commands below.
  for (const auto& group : groups) table.add_group(group);
  const platform::WindowSetup* main = main_window(config);
  // Window commands are added whatever the groups; new windows get the same label fallback and
  // webview content as start windows, and take their defaults from the main window.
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
    bridge::add_app_commands(table, {config.identity.product_name, config.identity.version,
                                     config.identity.identifier, bundle_type(), kShellVersion});
    bridge::add_app_listener_commands(table, host->events_);
  }
  if (has(groups, "path")) {
    // The path commands get the executable's directory, or an empty path if it can't be found.
    auto executable = locate_executable();
    bridge::add_path_commands(table,
                              {config.identity.identifier, platform::process_environment(),
                               executable ? executable->parent_path() : std::filesystem::path()});
  }
  if (has(groups, "window")) bridge::add_window_queries(table, shell);
  if (has(groups, "event")) bridge::add_event_commands(table, host->events_);
  if (has(groups, "resources")) bridge::add_resource_commands(table, resources);
  // Must stay after the path block, because locate_executable is moved into the updater here and
  // the path block still calls it.
  if (has(groups, "updater")) {
    add_updater(table, config, resources, std::move(locate_executable), *host->runtime_);
  }
  // Page-held images and menus.
  if (has(groups, "image")) bridge::add_image_commands(table, resources);
  if (has(groups, "menu")) {
    bridge::add_menu_commands(table, {shell,
                                      resources,
                                      {config.identity.product_name, config.identity.version},
                                      default_menu(config.identity),
                                      [self](const bridge::MenuItemActivated& item) {
                                        self->menu_item_activated(item);
                                      }});
  }
  if (has(groups, "webview")) bridge::add_webview_queries(table, shell);

  // With no permission set configured, the bridge gets the empty member set, which lives as long
  // as this object.
  const acl::PermissionSet& permissions =
      config.permission_set ? *config.permission_set : host->no_permissions_;
  // The bridge is made last, once the table holds all commands, and the table is moved into it.
  host->bridge_ =
      std::make_unique<bridge::Bridge>(std::move(*key), permissions, std::move(table), errors,
                                       host->runtime_->executor(), host->messenger_);
  return host;
}

void HostBridge::menu_item_activated(const bridge::MenuItemActivated& item) {
  // The item's own handler, if any, gets the id first; then the "menu-event" event is emitted
  // whether or not a handler exists.
  if (item.handler) item.handler->send(item.id);
  events_.emit("menu-event", item.id);
}

platform::WebviewContent HostBridge::webview_content(const std::string& window_label,
                                                     const std::string& webview_label) {
  // Depends on bridge_, which create sets last; the window-command lambda above also reaches this
  // through self.
  return bridge::bridge_content(*bridge_, window_label, webview_label, page_scripts_);
}

}  // namespace tessaloom::app
