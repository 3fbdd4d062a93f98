/*
 * Brings the host part of a URL into one canonical text so that hosts written differently compare
 * equal: it percent-decodes, refuses non-ASCII bytes and forbidden characters, lower-cases ASCII
 * letters and, when the last label looks numeric, rewrites the host as dotted-decimal IPv4 or
 * refuses it. serialize_ipv6 separately writes a 16-byte address in bracketed, zero-compressed
 * form.
 */
#include "acl/host_parser.h"

#include <cstdio>
#include <vector>

namespace tessaloom::acl {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" followed by two hex digits becomes that byte; any other "%" is copied unchanged, and
// canonical_domain_host then refuses the host because "%" is forbidden.
std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool is_forbidden_domain_char(unsigned char c) {
  // Controls, space and DEL are refused along with the listed punctuation.
  if (c <= 0x20 || c == 0x7f) return true;
  switch (c) {
    case '#':
    case '%':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
      return true;
    default:
      return false;
  }
}

// Splits on every dot and keeps empty labels: "a..b." gives "a", "", "b", "".
std::vector<std::string_view> split_labels(std::string_view host) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = host.find('.', start);
    parts.push_back(host.substr(start, dot == std::string_view::npos ? host.npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// One IPv4 part: decimal, octal with a leading "0", or hexadecimal with "0x".
std::optional<std::uint64_t> parse_ipv4_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int radix = 10;
  // "0x7f" reads as 127, "017" as 15, and "0x" alone as 0; a lone "0" stays decimal.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    radix = 16;
    text.remove_prefix(2);
  } else if (text.size() >= 2 && text[0] == '0') {
    radix = 8;
    text.remove_prefix(1);
  }
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = hex_value(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    value = value * radix + digit;
    // Saturating at 2^32 keeps later digits from overflowing while still exceeding every limit
    // parse_ipv4 applies.
    if (value > 0xffffffffULL) value = 0x100000000ULL;  // saturate: out of range either way
  }
  return value;
}

// Whether the host must be IPv4: its last label, ignoring one trailing empty label, is all decimal
// digits or a valid IPv4 number such as "0x1f".
bool ends_in_number(std::string_view host) {
  std::vector<std::string_view> labels = split_labels(host);
  if (labels.back().empty()) {
    if (labels.size() == 1) return false;
    labels.pop_back();
  }
  const std::string_view last = labels.back();
  // All digits counts as numeric even when the value is too large, so parse_ipv4 then refuses the
  // host.
  if (!last.empty() && last.find_first_not_of("0123456789") == std::string_view::npos) return true;
  return parse_ipv4_number(last).has_value();
}

std::optional<std::string> parse_ipv4(std::string_view host) {
  std::vector<std::string_view> parts = split_labels(host);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (const std::string_view part : parts) {
    const auto number = parse_ipv4_number(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  const std::uint64_t limit = 1ULL << (8 * (5 - numbers.size()));
  if (numbers.back() >= limit) return std::nullopt;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    address += numbers[i] << (8 * (3 - i));
  }
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned((address >> 24) & 0xff),
                unsigned((address >> 16) & 0xff), unsigned((address >> 8) & 0xff),
                unsigned(address & 0xff));
  return std::string(text);
}

}  // namespace

std::optional<std::string> canonical_domain_host(std::string_view raw) {
  std::string host = percent_decode(raw);
  if (host.empty()) return std::nullopt;
  for (char& c : host) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || is_forbidden_domain_char(byte)) return std::nullopt;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // A host ending in a number becomes an IPv4 address or is refused; it never falls back to being
  // a name.
  if (ends_in_number(host)) return parse_ipv4(host);
  return host;
}

std::string serialize_ipv6(const std::array<std::uint8_t, 16>& address) {
  std::array<unsigned, 8> pieces{};
  for (std::size_t i = 0; i < 8; ++i) pieces[i] = address[2 * i] << 8 | address[2 * i + 1];
  // The first longest run of two or more zero pieces is written as "::".
  std::size_t best_start = 8;
  // Starting the best length at 1 means a single zero piece is never compressed; strict > keeps
  // the first of equal-length runs.
  std::size_t best_length = 1;
  for (std::size_t i = 0; i < 8;) {
    if (pieces[i] != 0) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < 8 && pieces[j] == 0) ++j;
    if (j - i > best_length) {
      best_start = i;
      best_length = j - i;
    }
    i = j;
  }
  std::string out = "[";
  for (std::size_t i = 0; i < 8; ++i) {
    if (i == best_start) {
      // The piece before the run already ended in ":", so one more gives "::"; at index 0 both
      // colons are written. Jumping past the run drops its separators: 2001:db8:0:0:0:0:0:1
      // becomes [2001:db8::1], all zeros [::].
      out += i == 0 ? "::" : ":";
      i += best_length - 1;
      continue;
    }
    char piece[8];
    // %x writes lower-case hex without leading zeros.
    std::snprintf(piece, sizeof piece, "%x", pieces[i]);
    out += piece;
    if (i != 7) out += ':';
  }
  out += ']';
  return out;
}

}  // namespace tessaloom::acl
