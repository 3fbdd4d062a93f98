/*
 * Turns the fixed text of each URL pattern component into the form parse_url gives for a URL, so
 * literal parts compare byte for byte with parsed URLs. Each function returns the canonical text
 * or a Failure naming the component and the text. The percent-encode sets are the same strings the
 * URL parser uses. matches_special_scheme and escape_pattern_text serve the pattern compiler
 * alongside these.
 */
#include "acl/url_pattern_canon.h"

#include <algorithm>

#include "acl/url.h"

namespace tessaloom::acl {
namespace {

bool is_control_or_high(unsigned char c) { return c < 0x20 || c >= 0x7f; }

// Every byte below 0x20 or from 0x7f up becomes %XX in upper-case hex, as does any byte in extra;
// "a b" with the query set gives "a%20b". A "%" is in none of the sets, so existing escapes pass
// through.
std::string percent_encode(std::string_view text, std::string_view extra) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_control_or_high(byte) || extra.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// The percent-encode sets browsers use, beyond controls and non-ASCII bytes.
constexpr std::string_view kFragmentSet = " \"<>`";
constexpr std::string_view kQuerySet = " \"#<>";
constexpr std::string_view kSpecialQuerySet = " \"#<>'";
constexpr std::string_view kPathSet = " \"#<>?`{}";
constexpr std::string_view kUserinfoSet = " \"#<>?`{}/:;=@[\\]^|";

char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), to_lower);
  return out;
}

// Gives text such as: invalid port pattern "99999".
Failure invalid(std::string_view component, std::string_view text) {
  return Failure{"invalid " + std::string(component) + " pattern \"" + std::string(text) + "\""};
}

}  // namespace

Result<std::string> canonical_protocol(std::string_view text) {
  // An empty fixed part stays empty instead of failing the scheme-character check.
  if (text.empty()) return std::string();
  const bool alpha_first = (text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z');
  const bool scheme_chars = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
  });
  if (!alpha_first || !scheme_chars) return invalid("protocol", text);
  return lower(text);
}

Result<std::string> canonical_userinfo(std::string_view text) {
  return percent_encode(text, kUserinfoSet);
}

Result<std::string> canonical_hostname(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // "%" too: a pattern names hosts as they are, not percent-encoded; non-ASCII is refused
    // because international names are not supported.
    if (byte <= 0x20 || byte >= 0x7f ||
        std::string_view("#%/:<>?@[\\]^|").find(c) != std::string_view::npos) {
      return invalid("hostname", text);
    }
  }
  return lower(text);
}

Result<std::string> canonical_ipv6_hostname(std::string_view text) {
  for (const char c : text) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                    c == '[' || c == ']' || c == ':';
    if (!ok) return invalid("hostname", text);
  }
  return lower(text);
}

Result<std::string> canonical_port(std::string_view text, std::string_view protocol) {
  if (text.empty()) return std::string();
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return invalid("port", text);
  // Leading zeros go before the range check, so "00080" reads as "80", which with http becomes
  // empty. More than five digits left, or a value above 65535, is refused.
  std::string_view digits = text;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 5 || std::stoul(std::string(digits)) > 65535) return invalid("port", text);
  const std::string port(digits);
  if (is_special_scheme(protocol) && port == default_port(protocol)) return std::string();
  return port;
}

Result<std::string> canonical_pathname(std::string_view text) {
  if (text.empty()) return std::string();
  const bool leading_slash = text.front() == '/';
  // Text without a leading slash is a piece from the middle of a path. The "/-" prefix lets
  // normalize_path treat it as absolute, and the two characters are cut off afterwards: "a b"
  // becomes "/-a b", then "/-a%20b", then "a%20b".
  std::string path = leading_slash ? std::string() : "/-";
  path += text;
  // Backslashes count as slashes, as browsers read them in special-scheme paths.
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string normal = normalize_path(percent_encode(path, kPathSet));
  if (!leading_slash) normal.erase(0, std::min<std::size_t>(2, normal.size()));
  return normal;
}

// Opaque paths, such as the address after "mailto:", escape only controls and non-ASCII bytes.
Result<std::string> canonical_opaque_pathname(std::string_view text) {
  return percent_encode(text, "");
}

Result<std::string> canonical_search(std::string_view text, bool special) {
  return percent_encode(text, special ? kSpecialQuerySet : kQuerySet);
}

Result<std::string> canonical_hash(std::string_view text) {
  return percent_encode(text, kFragmentSet);
}

bool matches_special_scheme(const std::vector<Part>& protocol_parts) {
  // A "*" protocol matches each of these names, so it counts as special.
  for (const std::string_view scheme : {"ftp", "file", "http", "https", "ws", "wss"}) {
    if (match_parts(protocol_parts, kDefaultOptions, scheme)) return true;
  }
  return false;
}

std::string escape_pattern_text(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("+*?:{}()\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace tessaloom::acl
