#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaloom::assets {

// Media type recognised from a file's leading bytes (its signature), if any.
// Text with a byte-order mark is reported as "text/plain".
std::optional<std::string_view> sniff_media_type(std::span<const std::uint8_t> body);

// Media type for the text after the last "." of `path`; "text/html" when the
// text is not a known extension or the path has no ".".
std::string_view media_type_for_extension(std::string_view path);

// Signature first (except for ".svg", and ignoring a "text/plain" verdict),
// then the extension.
std::string_view choose_media_type(std::span<const std::uint8_t> body, std::string_view path);

}  // namespace tessaloom::assets
