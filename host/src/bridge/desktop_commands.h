#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "bridge/command_table.h"
#include "platform/desktop.h"

namespace tessaloom::bridge {

// What the link opener, the shell opener and the notification service work with.
struct DesktopServices {
  platform::Desktop& desktop;
  std::string product_name;  // the default notification title
  std::ostream& errors;      // notification failures are reported here, never to the page
};

// The shell opener's validation pattern (its default, the host sets no other).
inline constexpr std::string_view kShellOpenPattern =
    R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";

// "Scoped command argument at position 0 was found, but failed regex validation " + pattern.
std::string shell_validation_text();
// "Not allowed to open url {url}", plus " with {application}" when one was named.
std::string not_allowed_to_open_text(std::string_view url, const std::string* application);

// Whether the link opener's scope lets `url` be opened (with `application`, if named):
// a matching deny entry refuses; otherwise an allow entry must match.
bool scope_allows(const acl::Scope& scope, std::string_view url, const std::string* application);
// Whether `path` passes the shell opener's validation pattern.
bool shell_path_is_valid(std::string_view path);

// The programs and the argument list that open `target` (with `program`, when named).
std::vector<std::string> open_command(std::string_view target, const std::string* program);

// "opener|open_url", "shell|open" and the three notification commands this platform has
// (notify, request_permission, is_permission_granted).
void add_opener_commands(CommandTable& table, const DesktopServices& services);
void add_shell_commands(CommandTable& table, const DesktopServices& services);
void add_notification_commands(CommandTable& table, const DesktopServices& services);

}  // namespace tessaloom::bridge
