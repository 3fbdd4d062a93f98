#pragma once

#include <string>

#include "bridge/command_table.h"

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

}  // namespace tessaloom::bridge
