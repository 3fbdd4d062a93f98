/*
 * Hashes the bytes with libsodium's SHA-256 and returns the padded standard Base64 of the digest,
 * quoted in CSP source-list form.
 */
#include "script_hash.h"

#include <sodium.h>

#include <array>

namespace tessaloom::asset_pack {

std::string csp_script_hash(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());

  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  // The encoded length includes the terminating NUL, so std::string can read the buffer as a C
  // string.
  std::array<char, sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, kVariant)> base64{};
  sodium_bin2base64(base64.data(), base64.size(), digest.data(), digest.size(), kVariant);
  return "'sha256-" + std::string(base64.data()) + "'";
}

}  // namespace tessaloom::asset_pack
