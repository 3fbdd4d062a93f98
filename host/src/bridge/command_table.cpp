/*
 * Keeps the bridge's handlers in a two-level map, keyed first by group and then by name, and turns
 * command identifiers into lookups. find reports an unknown group and an unknown command with
 * different texts.
 */
#include "bridge/command_table.h"

namespace tessaloom::bridge {

std::string unknown_group_text(std::string_view group) {
  return "plugin " + std::string(group) + " not found";
}

std::string unknown_command_text(std::string_view name) {
  return "command " + std::string(name) + " not found";
}

bool split_command(std::string_view command, CommandName& out) {
  constexpr std::string_view kPrefix = "plugin:";
  if (!command.starts_with(kPrefix)) return false;
  command.remove_prefix(kPrefix.size());
  const auto bar = command.find('|');
  if (bar == std::string_view::npos) return false;
  // Splits at the first bar, so "plugin:event|listen" gives group event and name listen, and
  // "plugin:a|b|c" gives a and b|c. Both views point into the caller's string.
  out = {command.substr(0, bar), command.substr(bar + 1)};
  return true;
}

void CommandTable::add_group(std::string_view group) { groups_.try_emplace(std::string(group)); }

void CommandTable::add(std::string_view group, std::string_view name, Handler handler) {
  auto& commands = groups_.try_emplace(std::string(group)).first->second;
  commands.insert_or_assign(std::string(name), std::move(handler));
}

bool CommandTable::has_group(std::string_view group) const { return groups_.contains(group); }

Result<const Handler*> CommandTable::find(std::string_view command) const {
  CommandName parts;
  // An identifier without the plugin form is reported with the whole identifier as the command
  // name.
  if (!split_command(command, parts)) return fail(unknown_command_text(command));
  const auto group = groups_.find(parts.group);
  if (group == groups_.end()) return fail(unknown_group_text(parts.group));
  const auto handler = group->second.find(parts.name);
  if (handler == group->second.end()) return fail(unknown_command_text(parts.name));
  return &handler->second;
}

}  // namespace tessaloom::bridge
