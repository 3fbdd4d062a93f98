// The image group through the whole bridge on the headless shell: decoding, RGBA checks and
// the size limits that guard against page-supplied dimensions.
#include "bridge/image_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;
namespace fs = std::filesystem;

// A 2x1 RGBA PNG: opaque red, then blue at half alpha.
const std::vector<std::uint8_t> kTwoPixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// The expected rgba answer holds four bytes per pixel. The blue pixel keeps 255 beside alpha 128
// rather than the roughly 128 a premultiplied result would give, which is what straight alpha
// means here.
const json kTwoPixels = {255, 0, 0, 255, 0, 0, 255, 128};

const std::vector<std::uint8_t> kHugePngHeader = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x4e, 0x20, 0x00, 0x00,
    0x4e, 0x20, 0x08, 0x06, 0x00, 0x00, 0x00, 0xe3, 0x70, 0x46, 0x39};

// The start of a PNG claiming 20000x20000: refused once its header is read, before the
// decoder allocates the pixels. The loader sniffs the format only after a few kilobytes, so
// an unfinished data chunk follows.
std::vector<std::uint8_t> huge_png_start() {
  // The header bytes come first. The appended bytes and padding below follow them, so the size
  // check only ever sees the header's dimensions.
  std::vector<std::uint8_t> bytes = kHugePngHeader;
  for (std::uint8_t byte : {0x00, 0x01, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54}) bytes.push_back(byte);
  // 8192 zero bytes push the buffer past the few kilobytes the loader reads before sniffing the
  // format. The data chunk therefore starts but never ends.
  bytes.resize(bytes.size() + 8192, 0);
  return bytes;
}

// Builds a bridge that holds only the image group. `resources` is the same table the image
// commands use, so a test can put any Resource in it directly and then ask the commands about it.
struct ImageFixture : Fixture {
  ResourceTable resources;

  ImageFixture() {
    CommandTable table;
    table.add_group("image");
    add_image_commands(table, resources);
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    // The table is moved into the bridge, so every command must be registered before this line.
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors);
  }

  Answer image(const char* name, const json& args) {
    // The command name the bridge routes is the group prefix plus the name, e.g.
    // "plugin:image|size".
    return call(envelope(std::string("plugin:image|") + name, args));
  }
  // The new image's resource number.
  json made(const char* name, const json& args) {
    const auto answer = image(name, args);
    // `last` must be present and hold a success. A rejection or a missing answer fails here,
    // tagged with the command name.
    EXPECT_TRUE(answer.last && *answer.last) << name;
    // On failure a null json is returned instead of parsing, so the test goes on with its other
    // checks rather than throwing.
    return answer.last && *answer.last ? json::parse(answer.last->value()) : json();
  }
};

TEST(ImageCommands, DecodedPngKeepsStraightAlphaAndSize) {
  ImageFixture host;
  // The PNG travels as a JSON list of byte numbers, the same form `rgba` answers with.
  const json rid = host.made("from_bytes", {{"bytes", kTwoPixelPng}});
  expect_resolved(host.image("size", {{"rid", rid}}), {{"width", 2}, {"height", 1}}, "size");
  expect_resolved(host.image("rgba", {{"rid", rid}}), kTwoPixels, "rgba");

  // The process id in the name keeps test runs that happen at the same time from writing the same
  // file.
  const fs::path file =
      fs::temp_directory_path() / ("tessaloom-image-" + std::to_string(getpid()) + ".png");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // `from_path` opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(kTwoPixelPng.data()),
             static_cast<std::streamsize>(kTwoPixelPng.size()));
  const json from_file = host.made("from_path", {{"path", file.string()}});
  // Once `from_path` has answered, the resource holds the decoded pixels, so the file can go
  // before the `rgba` check.
  fs::remove(file);
  expect_resolved(host.image("rgba", {{"rid", from_file}}), kTwoPixels, "from_path rgba");
}

TEST(ImageCommands, RgbaRoundTripsThroughNew) {
  ImageFixture host;
  // 12 bytes are exactly 3 x 1 x 4, the length `new` demands for a 3x1 image.
  const json pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const json rid = host.made("new", {{"rgba", pixels}, {"width", 3}, {"height", 1}});
  expect_resolved(host.image("rgba", {{"rid", rid}}), pixels, "rgba");
  expect_resolved(host.image("size", {{"rid", rid}}), {{"width", 3}, {"height", 1}}, "size");
}

TEST(ImageCommands, RefusesBadDimensionsBytesAndRids) {
  const std::string file = "/nonexistent/tessaloom/icon.png";
  const struct {
    const char* name;
    json args;
    std::string refusal;
  } cases[] = {
      {"new",
       {{"rgba", {1, 2, 3}}, {"width", 1}, {"height", 1}},
       "the rgba data has 3 bytes, but a 1x1 image needs 4 (width * height * 4)"},
      // 2^32 * 2^32 * 4 wraps to 0 in 64 bits: an empty list must not pass.
      {"new",
       {{"rgba", json::array()}, {"width", 4294967296ULL}, {"height", 4294967296ULL}},
       "image size 4294967296x4294967296 is larger than the limit of 16384x16384"},
      {"new",
       {{"rgba", {1, 2, 3, 4}}, {"width", -1}, {"height", 1}},
       "invalid args `width` for command `new`: expected a whole number from 0 up"},
      {"new",
       {{"rgba", {1, 256, 3, 4}}, {"width", 1}, {"height", 1}},
       "invalid args `rgba` for command `new`: expected a list of bytes (numbers 0 to 255)"},
      {"from_bytes",
       {{"bytes", huge_png_start()}},
       "image size 20000x20000 is larger than the limit of 16384x16384"},
      {"from_bytes", {{"bytes", json::array()}}, "cannot decode the image: no data"},
      {"from_path",
       {{"path", file}},
       "cannot open the image file " + file + ": No such file or directory"},
      // A device never ends: only regular files are read.
      {"from_path", {{"path", "/dev/zero"}}, "cannot open the image file /dev/zero: not a file"},
      {"size", {{"rid", 99}}, "resource id 99 is invalid"},
      {"rgba", {{"rid", 0}}, "resource id 0 is invalid"},
  };
  ImageFixture host;
  for (const auto& c : cases) {
    // The label joins the command name and its dumped args, so a failing row can be told apart
    // from rows that share a name.
    expect_rejected(host.image(c.name, c.args), c.refusal, std::string(c.name) + c.args.dump());
  }
  // The decoder's own wording for bytes that are not an image is not fixed by the bridge, so only
  // the prefix is checked.
  const auto garbage = host.image("from_bytes", {{"bytes", {1, 2, 3, 4, 5, 6, 7, 8}}});
  // A fatal assertion, because the next line reads `error()`, which needs a failed result.
  ASSERT_TRUE(garbage.last && !*garbage.last);
  EXPECT_TRUE(garbage.last->error().message.starts_with("cannot decode the image: "));
}

TEST(ImageCommands, ResourceOfAnotherKindIsNotAnImage) {
  // A Resource that is not an image. The table accepts any kind, so `size` must check the kind
  // itself and refuse with "is not an image".
  struct Other final : Resource {};
  ImageFixture host;
  const auto rid = host.resources.add(std::make_shared<Other>());
  expect_rejected(host.image("size", {{"rid", rid}}),
                  "resource id " + std::to_string(rid) + " is not an image", "other kind");
}

}  // namespace
}  // namespace tessaloom::bridge
