#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::updater {

inline constexpr std::string_view kDifferentKey =
    "The signature was created with a different key than the one provided";
inline constexpr std::string_view kUnsupportedAlgorithm =
    "This signature algorithm is not supported by this implementation";
inline constexpr std::string_view kVerificationFailed = "The signature verification failed";
inline constexpr std::string_view kInvalidEncoding = "Invalid encoding in minisign data";

using KeyId = std::array<std::uint8_t, 8>;

// A minisign public key file: an untrusted comment line and the Base64 of "Ed", the key id
// and the Ed25519 key.
struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

// A minisign signature file: untrusted comment, the Base64 of the algorithm ("ED" pre-hashed
// with BLAKE2b-512, "Ed" legacy), key id and signature, the trusted comment, and the global
// signature over signature and trusted comment.
struct Signature {
  std::array<char, 2> algorithm{};
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;  // after the "trusted comment: " label
  std::array<std::uint8_t, 64> global_signature{};
};

Result<PublicKey> parse_public_key(std::string_view file_text);
Result<Signature> parse_signature(std::string_view file_text);

// Checks `data` against the updater's public key setting and a release's signature, both the
// Base64 of the whole minisign file.
Result<void> verify_release_signature(std::span<const std::uint8_t> data,
                                      std::string_view pubkey_base64,
                                      std::string_view signature_base64);

// The checks on parsed values, in order: key id, algorithm, signature, global signature.
Result<void> verify(std::span<const std::uint8_t> data, const PublicKey& key,
                    const Signature& signature);

}  // namespace tessaloom::updater
