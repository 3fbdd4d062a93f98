#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaloom::assets {

// True when `bytes` is well-formed UTF-8 (no overlongs, surrogates or values
// past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// Replaces each maximal ill-formed subsequence with U+FFFD, the same way a
// browser's decoder does, so a path decodes the same here as in the page.
std::string to_valid_utf8(std::string_view bytes);

// Length in bytes of the first code point of well-formed UTF-8 text (0 when
// the text is empty).
std::size_t first_code_point_length(std::string_view text);

}  // namespace tessaloom::assets
