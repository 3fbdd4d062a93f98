#pragma once

#include <string>
#include <string_view>

namespace tessaloom::assets {

inline constexpr std::string_view kAppOrigin = "app://localhost";

// Turns an app-scheme request URL into the path the asset lookup uses:
// "app://localhost/privacy/?x#y" -> "privacy", "app://localhost/" -> "index.html".
// Decoding happens once, so "%252e" stays the text "%2e" and never a dot.
std::string normalise_request_path(std::string_view request_url);

// Decodes "%XY" escapes; a "%" not followed by two hex digits stays as it is.
// Byte sequences that are not UTF-8 become U+FFFD.
std::string percent_decode(std::string_view text);

}  // namespace tessaloom::assets
