#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessaloom::asset_pack {

// Below 2 the encoder's output-size bound does not hold.
inline constexpr int kMinQuality = 2;
inline constexpr int kDefaultQuality = 11;

// One complete Brotli stream of `bytes`. Quality runs from kMinQuality (fast)
// to 11 (smallest).
std::vector<std::uint8_t> brotli_compress(std::span<const std::uint8_t> bytes,
                                          int quality = kDefaultQuality);

}  // namespace tessaloom::asset_pack
