/*
 * Draws the per-run key from getrandom and compares candidate keys without stopping at the first
 * difference.
 */
#include "bridge/invoke_key.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace tessaloom::bridge {

Result<InvokeKey> InvokeKey::generate() {
  std::array<unsigned char, 32> bytes{};
  std::size_t filled = 0;
  // getrandom may fill fewer bytes than asked or be interrupted, so the loop continues until all
  // 32 bytes are set and retries on EINTR.
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(std::string("cannot draw the bridge's invoke key: ") + std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    // The high four bits give the first digit and the low four bits the second, so 32 bytes make
    // 64 digits.
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0x0f]);
  }
  return InvokeKey(std::move(text));
}

bool InvokeKey::matches(std::string_view candidate) const {
  // Only the length is checked early; the content comparison always visits every character.
  if (candidate.size() != text_.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Any differing character leaves a set bit, so the result is zero only when all positions
    // match.
    difference |= static_cast<unsigned char>(text_[i] ^ candidate[i]);
  }
  return difference == 0;
}

}  // namespace tessaloom::bridge
