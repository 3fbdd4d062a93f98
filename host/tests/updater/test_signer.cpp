/*
 * Produces minisign-format key and signature files with libsodium's Ed25519 so that tests can feed
 * the updater both genuine and tampered input. A TestSigner makes one key pair and a random 8-byte
 * key id. The key id appears in the public key file and in every signature payload, so a signature
 * matches only the key file of the same signer. with_line edits one line of such a file for
 * corruption tests.
 */
#include "test_signer.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace tessaloom::updater::testing {

std::string base64(std::span<const std::uint8_t> bytes) {
  // The encoded length includes a terminating NUL, which is written and then cut off below.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  // The span only views text, so text must outlive it.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string base64(std::string_view text) { return base64(bytes_of(text)); }

TestSigner::TestSigner() {
  // sodium_init returns 1 when libsodium is already initialised, so several signers may be
  // constructed; only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium did not initialise");
  crypto_sign_keypair(public_key_.data(), secret_key_.data());
  randombytes_buf(key_id_.data(), key_id_.size());
}

std::string TestSigner::public_key_file() const {
  // The key file's payload is the two-byte algorithm tag, then the key id, then the 32-byte public
  // key.
  std::vector<std::uint8_t> payload = {'E', 'd'};
  payload.insert(payload.end(), key_id_.begin(), key_id_.end());
  payload.insert(payload.end(), public_key_.begin(), public_key_.end());
  return "untrusted comment: minisign public key\n" + base64(payload) + "\n";
}

std::string TestSigner::signature_file(std::span<const std::uint8_t> data,
                                       const Options& options) const {
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  std::span<const std::uint8_t> message = data;
  if (options.algorithm == "ED") {
    // With "ED" the signed message is the 64-byte BLAKE2b digest of data; any other tag signs data
    // itself while still writing that tag.
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    message = digest;
  }
  std::array<std::uint8_t, 64> signature{};
  crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(),
                       secret_key_.data());

  std::vector<std::uint8_t> payload(options.algorithm.begin(), options.algorithm.end());
  payload.insert(payload.end(), key_id_.begin(), key_id_.end());
  payload.insert(payload.end(), signature.begin(), signature.end());

  // The global signature covers the first signature followed by the trusted comment, so editing
  // the comment invalidates it.
  std::vector<std::uint8_t> global_message(signature.begin(), signature.end());
  global_message.insert(global_message.end(), options.trusted_comment.begin(),
                        options.trusted_comment.end());
  std::array<std::uint8_t, 64> global{};
  crypto_sign_detached(global.data(), nullptr, global_message.data(), global_message.size(),
                       secret_key_.data());

  return "untrusted comment: signature from minisign secret key\n" + base64(payload) +
         "\ntrusted comment: " + options.trusted_comment + "\n" + base64(global) + "\n";
}

// Splits the file on newlines and rebuilds each line with a newline. For example, with_line(file,
// 2, "trusted comment: x") replaces a signature file's trusted comment, while the global signature
// on the next line stays computed over the old comment. An index past the end returns the file
// unchanged.
std::string with_line(const std::string& file, int index, const std::string& line) {
  std::string out;
  std::size_t start = 0;
  for (int i = 0; start < file.size(); ++i) {
    const auto end = file.find('\n', start);
    out += (i == index ? line : file.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return out;
}

}  // namespace tessaloom::updater::testing
