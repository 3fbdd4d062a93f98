#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "platform/data_dirs.h"
#include "platform/shell.h"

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
// "window" queries by `label`: title, inner_size ({width, height}), is_visible. Answered on
// the main thread.
void add_window_queries(CommandTable& table, platform::Shell& shell);

}  // namespace tessaloom::bridge
