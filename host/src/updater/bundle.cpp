#include "updater/bundle.h"

namespace tessaloom::updater {

namespace fs = std::filesystem;

std::string platform_key(std::string_view os, std::string_view arch) {
  return std::string(os) + "-" + std::string(arch);
}

Result<fs::path> bundle_path_of(const fs::path& executable) {
  const fs::path directory = executable.parent_path();
  if (directory.empty() || !executable.has_filename()) return fail(std::string(kNoBundlePath));
  if (directory.filename() == "MacOS" && directory.parent_path().filename() == "Contents") {
    const fs::path bundle = directory.parent_path().parent_path();
    if (bundle.empty()) return fail(std::string(kNoBundlePath));
    return bundle;
  }
  return directory;
}

Result<fs::path> running_executable() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return fail(std::string(kNoBundlePath));
  return executable;
}

}  // namespace tessaloom::updater
