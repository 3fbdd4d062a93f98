#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "platform/data_dirs.h"

namespace tessaloom::bridge {

// What the application answers about itself.
struct AppIdentity {
  std::string name;
  std::string version;
  std::string identifier;
  std::optional<std::string> bundle_type;  // none: not installed from a package
  std::string shell_version;               // of this host's window shell
};

// Where "path|resolve_directory" finds the well-known directories.
struct PathPlaces {
  std::string application_id;
  platform::EnvLookup env;
  std::filesystem::path resources;  // the application's own resources
};

// "app": name, version, identifier, bundle_type, shell_version.
void add_app_commands(CommandTable& table, AppIdentity identity);
// "path": basename, dirname, extname, is_absolute, join, normalize and resolve (POSIX paths,
// no file system access), and resolve_directory {directory, path?} (user_directory's names
// and "resource").
void add_path_commands(CommandTable& table, PathPlaces places);

}  // namespace tessaloom::bridge
