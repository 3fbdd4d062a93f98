/*
 * Tests escape_for_literal, which turns bytes into C string-literal text, and pack_directory,
 * which walks a build directory into sorted packed files. The escaping tests compare exact output
 * strings. The directory tests build a real tree in a temporary directory for each test, pack it,
 * and inspect the keys and which entries carry a script hash.
 */
#include "emit_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "pack.h"

namespace tessaloom::asset_pack {
namespace {

namespace fs = std::filesystem;
using assets::testing::as_bytes;
using namespace std::string_literals;

// Each escaped byte becomes a full three-digit octal escape, so a digit after it can't join the
// escape. NUL then '1' gives \0001, and 0x7F then '7' gives \1777. Quotes, backslashes, '?' and
// bytes outside printable ASCII are all escaped.
TEST(EscapeForLiteral, OctalEscapesNeverSwallowTheNextDigit) {
  // The s suffix keeps the embedded NUL bytes in the string's length, which a plain literal
  // converted to string_view would cut off.
  EXPECT_EQ(escape_for_literal(as_bytes("\0"
                                        "1\x7F"
                                        "7"s)),
            "\\0001\\1777");
  EXPECT_EQ(escape_for_literal(as_bytes("a\"b\\c")), "a\\042b\\134c");
  // The source writes ?\?= so that the test file itself contains no trigraph. The input is three
  // bytes: ?, ? and =.
  EXPECT_EQ(escape_for_literal(as_bytes("?\?=")), "\\077\\077=");
  EXPECT_EQ(escape_for_literal(as_bytes("\n\xFF")), "\\012\\377");
}

class TemporaryDirectory {
 public:
  // The name joins gtest's random seed with the test name, so different tests and runs don't share
  // a directory. Calling remove_all first clears anything an aborted run left behind.
  TemporaryDirectory()
      : path_(fs::temp_directory_path() /
              ("asset-pack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TemporaryDirectory() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Creates the parent directories so nested paths such as assets/a-1.js can be written in one call.
void write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(PackDirectory, MissingOrEmptyDirectoryIsAnError) {
  const TemporaryDirectory dir;
  const auto missing = pack_directory(dir.path() / "dist", 5, 1);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, (dir.path() / "dist").string() + " is not a directory");

  // The directory exists but holds no files, which gives a different message from the missing
  // case.
  const auto empty = pack_directory(dir.path(), 5, 1);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message, "no files in " + dir.path().string());
}

TEST(PackDirectory, KeysAreSortedAndOnlyScriptsAreHashed) {
  const TemporaryDirectory dir;
  write(dir.path() / "sw.js", "self");
  write(dir.path() / "sw.js.map", "{}");
  write(dir.path() / "assets" / "a-1.js", "a");
  write(dir.path() / "index.html", "<!doctype html>");
  // An empty subdirectory adds no key, because only files are packed.
  fs::create_directories(dir.path() / "empty-dir");

  const auto packed = pack_directory(dir.path(), 5, 2);
  ASSERT_TRUE(packed.ok()) << packed.error().message;
  std::vector<std::string> keys;
  std::vector<bool> hashed;
  for (const PackedFile& file : packed.value()) {
    keys.push_back(file.key);
    hashed.push_back(file.script_hash.has_value());
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"/assets/a-1.js", "/index.html", "/sw.js", "/sw.js.map"}));
  // Only .js files get a script hash; the .js.map file does not. Keys compare byte by byte, so
  // "/sw.js" sorts before "/sw.js.map".
  EXPECT_EQ(hashed, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace tessaloom::asset_pack
