#include "platform/data_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tessaloom::platform {
namespace {

std::optional<std::filesystem::path> absolute_from(const EnvLookup& env, const char* name) {
  const auto value = env(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> home_directory(const EnvLookup& env) {
  if (auto home = absolute_from(env, "HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/') {
    return std::filesystem::path(found->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

EnvLookup process_environment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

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
