/*
 * Verifies a minisign signature over downloaded bytes. verify_release_signature decodes the Base64
 * public key and signature settings to file text, then parses each file's lines into fixed-size
 * fields. verify then checks the key id, the algorithm, the Ed25519 signature over the data (or
 * over its BLAKE2b-512 digest for "ED"), and the global signature over signature plus trusted
 * comment. Every failure comes back as an error Result, mostly carrying one of the header's shared
 * messages.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace tessaloom::updater {
namespace {

// Only the text after this label is covered by the global signature, so the label itself is
// dropped when parsing.
constexpr std::string_view kTrustedCommentLabel = "trusted comment: ";

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text,
                                                       const char* ignore = nullptr) {
  // Upper bound for the decoded size: every 4 Base64 characters yield at most 3 bytes, plus slack
  // for a partial final group. The vector is shrunk to the real length afterwards.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // Decoding must consume the whole input. Stopping early at a character not listed in `ignore`
  // leaves `end` short of the text's end, which is treated as failure just like a library error.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), ignore, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      point = lead & 0x07;
    } else {
      return false;
    }
    // The lead byte announces `extra` continuation bytes, and the last of them sits at index i +
    // extra, which must still be inside the text.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Rejects overlong encodings (two-byte C0 80 decodes to 0, below the 0x80 minimum for two
    // bytes), values above U+10FFFF and UTF-16 surrogates.
    constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// The file's lines without their "\n" (or "\r\n"); a final newline ends the last line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  // An empty remainder ends the loop, so text ending in "\n" yields no empty last line: "a\nb\n"
  // gives two lines.
  while (!text.empty()) {
    const auto newline = text.find('\n');
    auto line = text.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

// The Base64 text of a setting or a metadata field, decoded to the minisign file's text.
Result<std::string> decode_file(std::string_view base64, std::string_view what) {
  // Whitespace, including line breaks, is skipped inside the Base64 so wrapped settings still
  // decode. The decoded bytes must also be valid UTF-8.
  const auto bytes = base64_decode(base64, " \t\r\n");
  const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  if (!bytes || !is_utf8(text)) {
    return fail("The " + std::string(what) +
                " could not be decoded: it must be the Base64-encoded content of the " +
                (what == "signature" ? "`.sig`" : "`.pub`") + " file made by the packaging tool");
  }
  return text;
}

}  // namespace

Result<PublicKey> parse_public_key(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  // Exactly an untrusted comment line and a key line are required; the comment's content is not
  // checked.
  if (lines.size() != 2) return fail(std::string(kInvalidEncoding));
  const auto bytes = base64_decode(lines[1]);
  // 42 bytes: the two-byte "Ed" tag, an 8-byte key id and the 32-byte Ed25519 key.
  if (!bytes || bytes->size() != 42 || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return fail(std::string(kInvalidEncoding));
  }
  PublicKey key;
  std::copy_n(bytes->begin() + 2, 8, key.key_id.begin());
  std::copy_n(bytes->begin() + 10, 32, key.key.begin());
  return key;
}

Result<Signature> parse_signature(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  // Four lines are required: untrusted comment, signature, trusted comment and global signature.
  // Only the third line's label is checked.
  if (lines.size() != 4 || !lines[2].starts_with(kTrustedCommentLabel)) {
    return fail(std::string(kInvalidEncoding));
  }
  const auto bytes = base64_decode(lines[1]);
  const auto global = base64_decode(lines[3]);
  // The signature line holds 2 algorithm bytes, 8 key id bytes and a 64-byte signature (74 in
  // all). The global signature line is the bare 64 bytes.
  if (!bytes || bytes->size() != 74 || !global || global->size() != 64) {
    return fail(std::string(kInvalidEncoding));
  }
  Signature signature;
  std::copy_n(bytes->begin(), 2, signature.algorithm.begin());
  std::copy_n(bytes->begin() + 2, 8, signature.key_id.begin());
  std::copy_n(bytes->begin() + 10, 64, signature.signature.begin());
  signature.trusted_comment = std::string(lines[2].substr(kTrustedCommentLabel.size()));
  std::copy_n(global->begin(), 64, signature.global_signature.begin());
  return signature;
}

Result<void> verify(std::span<const std::uint8_t> data, const PublicKey& key,
                    const Signature& signature) {
  if (sodium_init() < 0) return fail("the cryptography library could not be initialised");
  if (signature.key_id != key.key_id) return fail(std::string(kDifferentKey));

  const std::string_view algorithm(signature.algorithm.data(), 2);
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  std::span<const std::uint8_t> signed_bytes = data;
  // For "ED" the signed message is the 64-byte BLAKE2b digest of the data, not the data itself.
  // The digest array outlives the span that points into it.
  if (algorithm == "ED") {
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    signed_bytes = digest;
  } else if (algorithm != "Ed") {
    return fail(std::string(kUnsupportedAlgorithm));
  }
  if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes.data(),
                                  signed_bytes.size(), key.key.data()) != 0) {
    return fail(std::string(kVerificationFailed));
  }

  // The global signature covers the 64 signature bytes followed by the trusted comment text, which
  // binds the comment to this signature.
  std::vector<std::uint8_t> global_message(signature.signature.begin(), signature.signature.end());
  global_message.insert(global_message.end(), signature.trusted_comment.begin(),
                        signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global_message.data(),
                                  global_message.size(), key.key.data()) != 0) {
    return fail(std::string(kVerificationFailed));
  }
  return {};
}

Result<void> verify_release_signature(std::span<const std::uint8_t> data,
                                      std::string_view pubkey_base64,
                                      std::string_view signature_base64) {
  // Stops at the first failing step and returns its error unchanged.
  const auto key_text = decode_file(pubkey_base64, "public key");
  if (!key_text) return key_text.error();
  const auto key = parse_public_key(*key_text);
  if (!key) return key.error();
  const auto signature_text = decode_file(signature_base64, "signature");
  if (!signature_text) return signature_text.error();
  const auto signature = parse_signature(*signature_text);
  if (!signature) return signature.error();
  return verify(data, *key, *signature);
}

}  // namespace tessaloom::updater
