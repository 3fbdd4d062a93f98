#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assets/asset_table.h"

namespace tessaloom::assets {

// Decompresses an entry's payload into a fresh buffer. Returns nothing when
// the payload is not exactly one complete Brotli stream of `entry.size` bytes
// (truncated, corrupt, trailing bytes, or a different length).
std::optional<std::vector<std::uint8_t>> decompress_payload(const AssetEntry& entry);

}  // namespace tessaloom::assets
