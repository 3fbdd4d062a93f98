/*
 * Builds the product's permission set from a fixed list of allowed commands: each listed command
 * gets a local grant and two remote grants, one for the service domain's https subdomains and one
 * for the development origin, all for the windows "main" and "meeting-*", repeated once per grant
 * list. Only the link opener carries a scope, which limits it to http, https and mailto URLs.
 * compiled_permission_set builds the set once from the build settings and falls back to an empty
 * set, which admits nothing, when building fails.
 */
#include <array>
#include <optional>
#include <string_view>

#include "acl/permission_set.h"
#include "acl/url_pattern_canon.h"

namespace tessaloom::acl {
namespace {

// One allowed command; scope, when set, is the key into PermissionSet::scopes attached to each of
// its grants.
struct CommandEntry {
  std::string_view group;
  std::string_view name;
  // How many times the three grants are listed. The window queries, the notification basics
  // and the update check come with a second, identical list; it admits nothing more.
  int grant_lists;
  std::optional<int> scope = std::nullopt;
};

// Every allowed command. Not listed (so refused): window commands that change a window,
// webview commands that change a webview, hiding or showing the application, opening paths
// or revealing files, and the shell commands that run programs.
constexpr std::array<CommandEntry, 115> kCommands{{
    {"app", "bundle_type", 1},
    {"app", "identifier", 1},
    {"app", "name", 1},
    {"app", "register_listener", 1},
    {"app", "remove_listener", 1},
    {"app", "shell_version", 1},
    {"app", "version", 1},
    {"event", "emit", 1},
    {"event", "emit_to", 1},
    {"event", "listen", 1},
    {"event", "unlisten", 1},
    {"image", "from_bytes", 1},
    {"image", "from_path", 1},
    {"image", "new", 1},
    {"image", "rgba", 1},
    {"image", "size", 1},
    {"menu", "append", 1},
    {"menu", "create_default", 1},
    {"menu", "get", 1},
    {"menu", "insert", 1},
    {"menu", "is_checked", 1},
    {"menu", "is_enabled", 1},
    {"menu", "items", 1},
    {"menu", "new", 1},
    {"menu", "popup", 1},
    {"menu", "prepend", 1},
    {"menu", "remove", 1},
    {"menu", "remove_at", 1},
    {"menu", "set_accelerator", 1},
    {"menu", "set_as_app_menu", 1},
    {"menu", "set_as_help_menu_for_nsapp", 1},
    {"menu", "set_as_window_menu", 1},
    {"menu", "set_as_windows_menu_for_nsapp", 1},
    {"menu", "set_checked", 1},
    {"menu", "set_enabled", 1},
    {"menu", "set_icon", 1},
    {"menu", "set_text", 1},
    {"menu", "text", 1},
    {"notification", "batch", 1},
    {"notification", "cancel", 1},
    {"notification", "check_permissions", 1},
    {"notification", "create_channel", 1},
    {"notification", "delete_channel", 1},
    {"notification", "get_active", 1},
    {"notification", "get_pending", 1},
    {"notification", "is_permission_granted", 2},
    {"notification", "list_channels", 1},
    {"notification", "notify", 2},
    {"notification", "permission_state", 1},
    {"notification", "register_action_types", 1},
    {"notification", "register_listener", 1},
    {"notification", "remove_active", 1},
    {"notification", "request_permission", 2},
    {"notification", "show", 2},
    {"opener", "open_url", 1, 1},
    {"path", "basename", 1},
    {"path", "dirname", 1},
    {"path", "extname", 1},
    {"path", "is_absolute", 1},
    {"path", "join", 1},
    {"path", "normalize", 1},
    {"path", "resolve", 1},
    {"path", "resolve_directory", 1},
    {"resources", "close", 1},
    {"shell", "open", 1},
    {"tray", "get_by_id", 1},
    {"tray", "new", 1},
    {"tray", "remove_by_id", 1},
    {"tray", "set_icon", 1},
    {"tray", "set_icon_as_template", 1},
    {"tray", "set_menu", 1},
    {"tray", "set_show_menu_on_left_click", 1},
    {"tray", "set_temp_dir_path", 1},
    {"tray", "set_title", 1},
    {"tray", "set_tooltip", 1},
    {"tray", "set_visible", 1},
    {"updater", "check", 2},
    {"updater", "download", 1},
    {"updater", "download_and_install", 1},
    {"updater", "install", 1},
    {"webview", "create_webview", 1},
    {"webview", "create_webview_window", 1},
    {"webview", "get_all_webviews", 1},
    {"webview", "internal_toggle_devtools", 1},
    {"webview", "webview_position", 1},
    {"webview", "webview_size", 1},
    {"window", "available_monitors", 2},
    {"window", "create", 1},
    {"window", "current_monitor", 2},
    {"window", "cursor_position", 2},
    {"window", "get_all_windows", 2},
    {"window", "inner_position", 2},
    {"window", "inner_size", 2},
    {"window", "internal_toggle_maximize", 2},
    {"window", "is_always_on_top", 2},
    {"window", "is_closable", 2},
    {"window", "is_decorated", 2},
    {"window", "is_enabled", 2},
    {"window", "is_focused", 2},
    {"window", "is_fullscreen", 2},
    {"window", "is_maximizable", 2},
    {"window", "is_maximized", 2},
    {"window", "is_minimizable", 2},
    {"window", "is_minimized", 2},
    {"window", "is_resizable", 2},
    {"window", "is_visible", 2},
    {"window", "monitor_from_point", 2},
    {"window", "outer_position", 2},
    {"window", "outer_size", 2},
    {"window", "primary_monitor", 2},
    {"window", "scale_factor", 2},
    {"window", "set_focus", 1},
    {"window", "show", 1},
    {"window", "theme", 2},
    {"window", "title", 2},
}};

// Key of the link opener's scope; the open_url entry refers to it by the literal 1, which must
// stay equal to this.
constexpr int kLinkOpenerScope = 1;

Scope link_opener_scope() {
  return Scope{
      {{"https://*", std::nullopt}, {"http://*", std::nullopt}, {"mailto:*", std::nullopt}}, {}};
}

}  // namespace

Result<PermissionSet> build_permission_set(const BuildSettings& settings) {
  auto service_domain =
      UrlPattern::parse("https://*." + escape_pattern_text(settings.registrable_domain) + "/*");
  // Either pattern failing to parse stops the build with a message naming which one failed.
  if (!service_domain) return Failure{"service domain pattern: " + service_domain.error()};
  auto dev_origin = UrlPattern::parse(escape_pattern_text(settings.dev_origin) + "/*");
  if (!dev_origin) return Failure{"development origin pattern: " + dev_origin.error()};

  // The same two window globs go into every grant; no webview globs are given, so only the window
  // label can match.
  const std::vector<std::string> windows = {"main", "meeting-*"};
  PermissionSet set;
  set.scopes.emplace(kLinkOpenerScope, link_opener_scope());
  for (const CommandEntry& command : kCommands) {
    // operator[] creates the entry on first use; a repeated identifier would append to the same
    // grant list.
    std::vector<Grant>& grants = set.allowed[command_identifier(command.group, command.name)];
    for (int list = 0; list < command.grant_lists; ++list) {
      // Within each list the order is local, service domain, development origin.
      grants.push_back({Context::local(), windows, {}, command.scope});
      grants.push_back({Context::remote(*service_domain), windows, {}, command.scope});
      grants.push_back({Context::remote(*dev_origin), windows, {}, command.scope});
    }
  }
  return set;
}

const PermissionSet& compiled_permission_set() {
  static const PermissionSet kSet = [] {
    auto set = build_permission_set(build_settings());
    // On failure the set is empty, so admit finds no grants and refuses every command; the
    // function-local static is built once, on the first call.
    return set ? std::move(set).value() : PermissionSet{};
  }();
  return kSet;
}

}  // namespace tessaloom::acl
