/*
 * Checks that decompress_payload gives back a packed file's exact bytes and refuses anything that
 * is not one complete Brotli stream of the recorded size. Each case packs text with pack_bytes and
 * then decompresses a {key, payload, size} triple. The failure cases change either the stream
 * bytes or the recorded size.
 */
#include "assets/brotli_payload.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "pack.h"

namespace tessaloom::assets {
namespace {

using testing::as_bytes;

// Packs text under the key "/file". It uses EXPECT rather than ASSERT because the helper returns a
// value, so callers count on packing succeeding.
asset_pack::PackedFile packed(std::string_view text) {
  auto result = asset_pack::pack_bytes("/file", as_bytes(text), 5);
  EXPECT_TRUE(result.ok());
  return std::move(result.value());
}

TEST(DecompressPayload, RestoresTheFileExactly) {
  // The empty string makes sure a zero-length file also round-trips.
  for (const std::string_view text : {std::string_view(""), std::string_view("x"),
                                      std::string_view("<!doctype html>\n<div id=root></div>\n")}) {
    const auto file = packed(text);
    const auto bytes = decompress_payload({file.key, file.payload, file.size});
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
  }
}

TEST(DecompressPayload, RefusesPayloadsThatAreNotOneExactStream) {
  // A long repeated body with a distinct tail gives a payload whose last byte can be dropped to
  // make the truncated case.
  const std::string text(5000, 'a');
  const auto file = packed(text + "tail of the page");
  std::vector<std::uint8_t> truncated(file.payload.begin(), file.payload.end() - 1);
  std::vector<std::uint8_t> trailing = file.payload;
  trailing.push_back(0x00);
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'b', 'r', 'o', 't', 'l', 'i'};
  const std::vector<std::uint8_t> empty;

  struct Case {
    const char* fault;
    std::span<const std::uint8_t> payload;
    std::size_t size;
  };
  // Each case breaks exactly one thing. Being off by one in the recorded size, in either
  // direction, must fail, and so must a real stream recorded as empty.
  const Case cases[] = {
      {"truncated stream", truncated, file.size},
      {"bytes after the stream", trailing, file.size},
      {"not Brotli at all", garbage, file.size},
      {"empty payload", empty, 0},
      {"file longer than recorded", file.payload, file.size - 1},
      {"file shorter than recorded", file.payload, file.size + 1},
      {"recorded as empty", file.payload, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_FALSE(decompress_payload({"/file", c.payload, c.size}).has_value());
  }
}

}  // namespace
}  // namespace tessaloom::assets
