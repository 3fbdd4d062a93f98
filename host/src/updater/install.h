#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/result.h"

namespace tessaloom::updater {

inline constexpr std::string_view kMoveFailed = "Failed to move the new app into place";

// What install does to the disk beyond unpacking, replaceable so tests can make a step fail.
struct InstallOps {
  std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>
      rename = default_rename;
  // Runs a program with administrator rights (the argv of `elevated_replace_argv`); an
  // error when it could not run, failed or the user declined.
  std::function<Result<void>(const std::vector<std::string>& argv)> run_elevated = run_program;

  static std::error_code default_rename(const std::filesystem::path& from,
                                        const std::filesystem::path& to);
  static Result<void> run_program(const std::vector<std::string>& argv);
};

// The privileged replacement through pkexec: moves the installed bundle to the backup, the
// unpacked build into its place, and the backup back if that fails. The paths are separate
// arguments of a fixed script, so no character in them is ever read as shell syntax.
std::vector<std::string> elevated_replace_argv(const std::filesystem::path& bundle,
                                               const std::filesystem::path& unpacked,
                                               const std::filesystem::path& backup);

// Verifies `archive` against the public key setting and the release's signature, unpacks it
// beside the installed bundle and swaps the two. Every failure leaves the installed bundle
// as it was: nothing is moved before the archive is verified and fully unpacked, and a
// failed move of the new build puts the old one back.
Result<void> install_update(std::span<const std::uint8_t> archive, std::string_view pubkey,
                            std::string_view signature, const std::filesystem::path& bundle,
                            const InstallOps& ops = {});

}  // namespace tessaloom::updater
