#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"

namespace tessaloom::bridge {

// Decoded pixels: RGBA, 8 bits per channel, straight alpha, rows top to bottom.
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;
};

// Pages hand us sizes and encoded files; nothing wider or taller than this is held.
inline constexpr std::uint64_t kMaxImageSide = 16384;

// Checks the sizes (against overflow and kMaxImageSide) and that `rgba` holds exactly
// width * height * 4 bytes.
Result<Image> make_image(std::vector<std::uint8_t> rgba, std::uint64_t width, std::uint64_t height);

// Reads up to `capacity` bytes into `buffer`; returns how many (0 at the end) or an error.
using ChunkReader = std::function<Result<std::size_t>(std::uint8_t* buffer, std::size_t capacity)>;

// Decodes an encoded image (PNG, ICO, JPEG, GIF, BMP ...) read in chunks; refuses images
// past kMaxImageSide before decoding their pixels.
Result<Image> decode_image(const ChunkReader& read);
Result<Image> decode_image(std::span<const std::uint8_t> bytes);
// Opens and decodes the file at `path`; errors name the path.
Result<Image> decode_image_file(const std::string& path);

}  // namespace tessaloom::bridge
