#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::updater {

// The platform this build runs on, as update metadata names it.
#if defined(__linux__) && defined(__x86_64__)
inline constexpr std::string_view kTargetOs = "linux";
inline constexpr std::string_view kTargetArch = "x86_64";
#elif defined(__linux__) && defined(__aarch64__)
inline constexpr std::string_view kTargetOs = "linux";
inline constexpr std::string_view kTargetArch = "aarch64";
#elif defined(__APPLE__) && defined(__aarch64__)
inline constexpr std::string_view kTargetOs = "darwin";
inline constexpr std::string_view kTargetArch = "aarch64";
#else
#error "the updater does not know this platform's key"
#endif

// "linux-x86_64": the key of this build's entry in static update metadata.
std::string platform_key(std::string_view os = kTargetOs, std::string_view arch = kTargetArch);

inline constexpr std::string_view kNoBundlePath =
    "Failed to determine updater package extract path.";

// The installed bundle an update replaces: the application bundle above "Contents/MacOS",
// otherwise the directory holding the executable.
Result<std::filesystem::path> bundle_path_of(const std::filesystem::path& executable);

// The running executable's path.
Result<std::filesystem::path> running_executable();

}  // namespace tessaloom::updater
