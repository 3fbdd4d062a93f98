#pragma once

#include <string>

#include "bridge/command_table.h"
#include "platform/shell.h"

namespace tessaloom::bridge {

// What the application answers about itself.
struct AppIdentity {
  std::string name;
  std::string version;
  std::string identifier;
};

// "app": name, version, identifier.
void add_app_commands(CommandTable& table, AppIdentity identity);
// "path": basename, dirname, extname, is_absolute, join, normalize (POSIX paths, no file
// system access).
void add_path_commands(CommandTable& table);
// "window" queries by `label`: title, inner_size ({width, height}), is_visible. Answered on
// the main thread.
void add_window_queries(CommandTable& table, platform::Shell& shell);

}  // namespace tessaloom::bridge
