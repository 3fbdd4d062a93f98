/*
 * Resolves named user directories on XDG systems through an injectable environment lookup. HOME
 * falls back to the password database, and each XDG variable falls back to a fixed path under
 * home. Empty or relative variables are ignored. user_directory maps app-prefixed names onto base
 * directories and appends the application id. website_data_dirs builds the data and cache pair
 * that holds website storage.
 */
#include "platform/data_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace tessaloom::platform {
namespace {

// Empty and relative values count as unset, so the caller uses its fallback.
std::optional<std::filesystem::path> absolute_from(const EnvLookup& env, const char* name) {
  const auto value = env(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> home_directory(const EnvLookup& env) {
  if (auto home = absolute_from(env, "HOME")) return home;
  // The password entry must fit the 16 KiB buffer and have an absolute home; otherwise there is no
  // home.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/') {
    return std::filesystem::path(found->pw_dir);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> xdg(const EnvLookup& env, const char* name,
                                         const char* fallback_under_home) {
  if (auto path = absolute_from(env, name)) return path;
  if (auto home = home_directory(env)) return *home / fallback_under_home;
  return std::nullopt;
}

// One entry of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents" (only "$HOME/..." or an
// absolute path count, as that file's rules say).
std::optional<std::filesystem::path> user_dirs_entry(const EnvLookup& env, std::string_view key) {
  // A missing or unreadable file ends the loop at once and gives none.
  const auto config = xdg(env, "XDG_CONFIG_HOME", ".config");
  const auto home = home_directory(env);
  if (!config) return std::nullopt;
  std::ifstream file(*config / "user-dirs.dirs");
  std::string line;
  while (std::getline(file, line)) {
    // The key must be followed directly by '=', so a longer key that only starts with it, or one
    // with spaces before '=', is skipped.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string_view value(line);
    value.remove_prefix(key.size() + 1);
    // The first matching line decides: a malformed value gives none without looking at later
    // lines.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    // "$HOME/Documents" gives home / "Documents", and "$HOME" alone gives home itself.
    if (value.starts_with("$HOME")) {
      if (!home) return std::nullopt;
      value.remove_prefix(5);
      while (value.starts_with('/')) value.remove_prefix(1);
      return value.empty() ? *home : *home / std::string(value);
    }
    // An absolute value is used as written. Any other value gives none, and the caller then uses
    // its fallback.
    if (value.starts_with('/')) return std::filesystem::path(std::string(value));
    return std::nullopt;
  }
  return std::nullopt;
}

struct UserDir {
  std::string_view name;
  std::string_view key;
  const char* fallback;
};

constexpr UserDir kUserDirs[] = {
    {"desktop", "XDG_DESKTOP_DIR", "Desktop"},      {"document", "XDG_DOCUMENTS_DIR", "Documents"},
    {"download", "XDG_DOWNLOAD_DIR", "Downloads"},  {"audio", "XDG_MUSIC_DIR", "Music"},
    {"picture", "XDG_PICTURES_DIR", "Pictures"},    {"public", "XDG_PUBLICSHARE_DIR", "Public"},
    {"template", "XDG_TEMPLATES_DIR", "Templates"}, {"video", "XDG_VIDEOS_DIR", "Videos"},
};

// "data" and "localData" resolve to the same place. "runtime" has no fallback, and "temp" falls
// back to /tmp.
std::optional<std::filesystem::path> base_directory(std::string_view name, const EnvLookup& env) {
  if (name == "home") return home_directory(env);
  if (name == "config") return xdg(env, "XDG_CONFIG_HOME", ".config");
  if (name == "data" || name == "localData") return xdg(env, "XDG_DATA_HOME", ".local/share");
  if (name == "cache") return xdg(env, "XDG_CACHE_HOME", ".cache");
  if (name == "executable") return xdg(env, "XDG_BIN_HOME", ".local/bin");
  if (name == "runtime") return absolute_from(env, "XDG_RUNTIME_DIR");
  if (name == "temp") {
    if (auto temp = absolute_from(env, "TMPDIR")) return temp;
    return std::filesystem::path("/tmp");
  }
  if (name == "font") {
    if (auto data = xdg(env, "XDG_DATA_HOME", ".local/share")) return *data / "fonts";
    return std::nullopt;
  }
  // A user directory first tries its user-dirs.dirs entry, then home / fallback: "document" with
  // no entry gives home / "Documents".
  for (const auto& dir : kUserDirs) {
    if (dir.name != name) continue;
    if (auto path = user_dirs_entry(env, dir.key)) return path;
    if (auto home = home_directory(env)) return *home / dir.fallback;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// "appLog" with id "app.id" resolves to data / "app.id" / "logs". Names outside kAppDirs, such as
// "download", are looked up directly and get no id. An unknown name fails.
Result<std::filesystem::path> user_directory(std::string_view name, std::string_view application_id,
                                             const EnvLookup& env) {
  struct AppDir {
    std::string_view name;
    std::string_view base;
    std::string_view below;
  };
  constexpr AppDir kAppDirs[] = {{"appConfig", "config", ""},
                                 {"appData", "data", ""},
                                 {"appLocalData", "localData", ""},
                                 {"appCache", "cache", ""},
                                 {"appLog", "data", "logs"}};
  std::string_view base = name;
  std::string_view below;
  bool app = false;
  for (const auto& dir : kAppDirs) {
    // The comma operator assigns all three fields when the name matches.
    if (dir.name == name) base = dir.base, below = dir.below, app = true;
  }
  auto path = base_directory(base, env);
  if (!path) return fail("unknown path: the " + std::string(name) + " directory");
  if (app) *path /= application_id;
  if (!below.empty()) *path /= below;
  return *path;
}

// std::getenv is called on every lookup, so the environment is read at the time of use.
EnvLookup process_environment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

// Home is needed only when XDG_DATA_HOME or XDG_CACHE_HOME is unset or relative. With both unset
// and HOME=/home/u, the data directory is /home/u/.local/share/<id> and the cache is
// /home/u/.cache/<id>.
Result<WebsiteDataDirs> website_data_dirs(std::string_view application_id, const EnvLookup& env) {
  const auto home = home_directory(env);
  auto data = absolute_from(env, "XDG_DATA_HOME");
  auto cache = absolute_from(env, "XDG_CACHE_HOME");
  if ((!data || !cache) && !home) return fail("cannot find the user's home directory");
  if (!data) data = *home / ".local" / "share";
  if (!cache) cache = *home / ".cache";
  return WebsiteDataDirs{*data / application_id, *cache / application_id};
}

}  // namespace tessaloom::platform
