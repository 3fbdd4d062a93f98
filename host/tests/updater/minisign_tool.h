#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tessaloom::updater::testing {

// Debian's `minisign` program (package "minisign"), run on files in `dir`. Every failure,
// a missing program included, throws with the tool's own output.
class MinisignTool {
 public:
  explicit MinisignTool(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Makes the unencrypted key pair `name`.pub / `name`.key; returns the public key file.
  std::string generate(const std::string& name) const;

  struct SignOptions {
    std::string trusted_comment = "timestamp:1700000000\tfile:Tessaloom.tar.gz";
    bool legacy = false;  // "Ed" over the data instead of "ED" over its BLAKE2b-512 digest
  };
  // The signature file of `data` made with key `name`.
  std::string sign(const std::string& name, std::span<const std::uint8_t> data,
                   const SignOptions& options) const;

 private:
  void run(std::initializer_list<std::string> arguments) const;

  std::filesystem::path dir_;
};

}  // namespace tessaloom::updater::testing
