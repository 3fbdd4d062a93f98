#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pack.h"

namespace tessaloom::asset_pack {

// C++ source defining `tessaloom::assets::<name>_assets()` over a static,
// sorted table of the payloads and `<name>_script_hashes()`. `files` must be
// sorted by key.
std::string emit_table_source(std::span<const PackedFile> files, std::string_view name);

// A C++ string literal body for arbitrary bytes: printable ASCII as is, the
// rest as three-digit octal escapes (which never swallow a following digit).
std::string escape_for_literal(std::span<const std::uint8_t> bytes);

}  // namespace tessaloom::asset_pack
