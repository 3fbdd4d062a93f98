/*
 * Finds the installed bundle an update replaces, starting from the running executable's path. An
 * executable inside "Contents/MacOS" belongs to the application bundle two levels up; otherwise
 * its own directory is the bundle, unless that directory is one of the shared system directories
 * listed here, which are never treated as a bundle.
 */
#include "updater/bundle.h"

namespace tessaloom::updater {

namespace fs = std::filesystem;

namespace {

// Directories that hold other programs too: replacing one of them as "the bundle" would
// remove everything else in it, so an executable placed there has no bundle to update.
constexpr std::string_view kSharedDirectories[] = {
    "/",          "/bin",           "/sbin",           "/usr",       "/usr/bin",     "/usr/sbin",
    "/usr/local", "/usr/local/bin", "/usr/local/sbin", "/usr/games", "/usr/libexec", "/opt",
    "/tmp",       "/var/tmp",       "/home",
};

bool is_shared_directory(const fs::path& directory) {
  // The comparison is textual after lexical normalising and dropping a trailing slash:
  // "/usr//bin/" matches "/usr/bin", but a symbolic link to one of these directories does not.
  const std::string text = directory.lexically_normal().string();
  const std::string_view trimmed = text.size() > 1 && text.back() == '/'
                                       ? std::string_view(text).substr(0, text.size() - 1)
                                       : std::string_view(text);
  for (const std::string_view shared : kSharedDirectories) {
    if (trimmed == shared) return true;
  }
  return false;
}

}  // namespace

std::string platform_key(std::string_view os, std::string_view arch) {
  return std::string(os) + "-" + std::string(arch);
}

Result<fs::path> bundle_path_of(const fs::path& executable) {
  const fs::path directory = executable.parent_path();
  // A bare name such as "run" has no directory, and "/opt/app/" has no file name; both fail.
  if (directory.empty() || !executable.has_filename()) return fail(std::string(kNoBundlePath));
  // "/Applications/App.app/Contents/MacOS/app" gives "/Applications/App.app".
  if (directory.filename() == "MacOS" && directory.parent_path().filename() == "Contents") {
    const fs::path bundle = directory.parent_path().parent_path();
    if (bundle.empty()) return fail(std::string(kNoBundlePath));
    return bundle;
  }
  // "/usr/bin/app" fails, while "/opt/app/run" gives "/opt/app".
  if (is_shared_directory(directory)) return fail(std::string(kNoBundlePath));
  return directory;
}

Result<fs::path> running_executable() {
  std::error_code error;
  // Where the /proc link cannot be read, the same no-bundle error is returned.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return fail(std::string(kNoBundlePath));
  return executable;
}

}  // namespace tessaloom::updater
