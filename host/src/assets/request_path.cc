/*
 * Converts an app-scheme request URL into the relative path the asset lookup uses. It strips the
 * query, fragment, origin and one trailing slash, percent-decodes once, then drops the leading
 * code point.
 */
#include "assets/request_path.h"

#include <optional>

#include "assets/utf8.h"

namespace tessaloom::assets {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two more characters: "a%4" keeps its "%" and "4" as literal text.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        // For example, "%41" gives 4 * 16 + 1 = 65.
        bytes.push_back(static_cast<char>(*high * 16 + *low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  // Any byte sequence that is not valid UTF-8 is replaced, so the returned path is always valid
  // UTF-8.
  return is_valid_utf8(bytes) ? bytes : to_valid_utf8(bytes);
}

std::string normalise_request_path(std::string_view request_url) {
  std::string_view url = request_url.substr(0, request_url.find_first_of("?#"));
  std::string_view path;
  // A URL that does not start with the app origin leaves the path empty and so maps to
  // "index.html".
  if (url.starts_with(kAppOrigin)) path = url.substr(kAppOrigin.size());
  // Only one trailing slash is removed.
  if (path.ends_with('/')) path.remove_suffix(1);

  std::string decoded = percent_decode(path);
  if (decoded.empty()) return "index.html";
  // Drops the leading code point, normally the "/" that follows the origin.
  decoded.erase(0, first_code_point_length(decoded));
  return decoded;
}

}  // namespace tessaloom::assets
