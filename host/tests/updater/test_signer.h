#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tessaloom::updater::testing {

// Base64 (original alphabet, padded) of bytes or text.
std::string base64(std::span<const std::uint8_t> bytes);
std::string base64(std::string_view text);
std::span<const std::uint8_t> bytes_of(std::string_view text);

// Replaces the `index`th line (0-based) of a minisign file.
std::string with_line(const std::string& file, int index, const std::string& line);

// A fresh minisign key pair that writes the files the packaging tool writes.
class TestSigner {
 public:
  TestSigner();

  // The public key file and its Base64 (the updater's "pubkey" setting).
  std::string public_key_file() const;
  std::string pubkey_setting() const { return base64(public_key_file()); }

  struct Options {
    std::string algorithm = "ED";  // "ED" pre-hashed, "Ed" legacy
    std::string trusted_comment = "timestamp:1700000000\tfile:update.tar.gz";
  };
  // The signature file over `data`, and its Base64 (a release's "signature").
  std::string signature_file(std::span<const std::uint8_t> data, const Options& options) const;
  std::string signature_file(std::span<const std::uint8_t> data) const {
    return signature_file(data, Options{});
  }
  std::string signature_setting(std::span<const std::uint8_t> data) const {
    return base64(signature_file(data));
  }

 private:
  std::array<std::uint8_t, 8> key_id_{};
  std::array<std::uint8_t, 32> public_key_{};
  std::array<std::uint8_t, 64> secret_key_{};
};

}  // namespace tessaloom::updater::testing
