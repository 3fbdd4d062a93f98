#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::platform {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Reads the process environment.
EnvLookup process_environment();

struct WebsiteDataDirs {
  std::filesystem::path data;   // cookies, local storage, IndexedDB, service workers
  std::filesystem::path cache;  // HTTP cache
};

// "$XDG_DATA_HOME/<application id>" (default "~/.local/share/<application id>") and the
// matching "$XDG_CACHE_HOME" directory. Relative XDG values are ignored, as the XDG base
// directory rules require.
Result<WebsiteDataDirs> website_data_dirs(std::string_view application_id, const EnvLookup& env);

// A well-known directory of the user by its name: "home", "config", "data", "localData",
// "cache", "temp", "runtime", "font", "executable" (the user's programs), the user
// directories "desktop", "document", "download", "audio", "picture", "public", "template"
// and "video" (from "$XDG_CONFIG_HOME/user-dirs.dirs", else "~/Desktop" and so on), and the
// application's own "appConfig", "appData", "appLocalData", "appCache" and "appLog".
Result<std::filesystem::path> user_directory(std::string_view name, std::string_view application_id,
                                             const EnvLookup& env);

}  // namespace tessaloom::platform
