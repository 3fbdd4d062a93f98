/*
 * Validates and repairs UTF-8 with one shared scanner. scan_sequence classifies the bytes at a
 * position as a well-formed sequence or as the maximal ill-formed prefix. is_valid_utf8 runs it
 * only on the non-ASCII stretches that skip_ascii stops at. to_valid_utf8 copies each well-formed
 * sequence and writes one replacement sequence for each ill-formed prefix.
 */
#include "assets/utf8.h"

#include <cstdint>
#include <cstring>

namespace tessaloom::assets {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The well-formed sequence starting at a position, or the maximal ill-formed
// prefix there (which counts as one replacement character).
struct Scan {
  std::size_t length;
  bool valid;
};

Scan scan_sequence(std::string_view bytes, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(pos);
  if (lead < 0x80) return {1, true};

  std::size_t need = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    // Continuation bytes 0x80–0xBF, the leads 0xC0 and 0xC1, and leads above 0xF4 each form a
    // one-byte ill-formed unit.
    return {1, false};
  }

  std::size_t length = 1;
  for (std::size_t i = 0; i < need; ++i) {
    const std::size_t at = pos + length;
    // Truncated input makes the bytes read so far one ill-formed prefix; for example, F0 90 at the
    // end of the text gives length 2.
    if (at >= bytes.size()) return {length, false};
    const std::uint8_t next = byte(at);
    // Only the first continuation byte has narrowed bounds. For example, E0 80 fails here at
    // length 1, so E0 and then 80 each become one replacement.
    const std::uint8_t lo = i == 0 ? low : 0x80;
    const std::uint8_t hi = i == 0 ? high : 0xBF;
    if (next < lo || next > hi) return {length, false};
    ++length;
  }
  return {length, true};
}

// Pages are mostly ASCII: skip it 32 bytes at a time.
std::size_t skip_ascii(std::string_view bytes, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  while (pos + 32 <= bytes.size()) {
    std::uint64_t words[4];
    std::memcpy(words, bytes.data() + pos, sizeof words);
    // A set high bit in any of the four words means there is a non-ASCII byte somewhere in the
    // block; the byte loop below then finds its exact position.
    if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
    pos += 32;
  }
  while (pos < bytes.size() && static_cast<std::uint8_t>(bytes[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t pos = skip_ascii(bytes, 0); pos < bytes.size(); pos = skip_ascii(bytes, pos)) {
    const Scan scan = scan_sequence(bytes, pos);
    if (!scan.valid) return false;
    pos += scan.length;
  }
  return true;
}

std::string to_valid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Scan scan = scan_sequence(bytes, pos);
    if (scan.valid) {
      out.append(bytes.substr(pos, scan.length));
    } else {
      out.append(kReplacement);
    }
    pos += scan.length;
  }
  return out;
}

std::size_t first_code_point_length(std::string_view text) {
  if (text.empty()) return 0;
  const Scan scan = scan_sequence(text, 0);
  return scan.length;
}

}  // namespace tessaloom::assets
