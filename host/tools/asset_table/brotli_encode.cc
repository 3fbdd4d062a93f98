#include "brotli_encode.h"

#include <brotli/encode.h>

#include <algorithm>
#include <stdexcept>

namespace tessaloom::asset_pack {

std::vector<std::uint8_t> brotli_compress(std::span<const std::uint8_t> bytes, int quality) {
  quality = std::clamp(quality, kMinQuality, BROTLI_MAX_QUALITY);
  // Room for the worst case; an empty input still needs a few bytes.
  std::vector<std::uint8_t> out(
      std::max<std::size_t>(BrotliEncoderMaxCompressedSize(bytes.size()), 16));
  std::size_t encoded_size = out.size();
  const std::uint8_t empty = 0;
  const std::uint8_t* input = bytes.empty() ? &empty : bytes.data();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             input, &encoded_size, out.data())) {
    // Only reachable when the encoder cannot allocate.
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(encoded_size);
  return out;
}

}  // namespace tessaloom::asset_pack
