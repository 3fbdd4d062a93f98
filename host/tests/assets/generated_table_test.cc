/*
 * Checks the generated fixture table against the fixture directory on disk. Every entry must
 * decompress to its file's exact bytes, and the set of keys must equal the files found
 * recursively. Keys must be sorted and unique so lookups succeed, and the script hash list must
 * match known digests in key order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "assets/brotli_payload.h"
#include "fixture.h"

namespace tessaloom::assets {
namespace {

namespace fs = std::filesystem;
using testing::read_fixture;

// Builds each key as "/" plus the path relative to the fixture directory, using forward slashes.
// Directories are skipped, and hidden entries such as .well-known are included, because
// recursive_directory_iterator lists them.
std::set<std::string> keys_on_disk() {
  std::set<std::string> keys;
  const fs::path dir = TESSALOOM_FIXTURE_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      keys.insert("/" + entry.path().lexically_relative(dir).generic_string());
    }
  }
  return keys;
}

TEST(GeneratedTable, HoldsEveryFileOfTheBuildDirectoryExactly) {
  const AssetTable& table = fixture_assets();
  std::set<std::string> keys;
  for (const AssetEntry& entry : table.entries()) {
    keys.insert(std::string(entry.key));
    const auto bytes = decompress_payload(entry);
    ASSERT_TRUE(bytes.has_value()) << entry.key;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), read_fixture(entry.key)) << entry.key;
  }
  EXPECT_EQ(keys, keys_on_disk());
  // Confirms that a file inside a dot-directory reached the table.
  EXPECT_TRUE(keys.contains("/.well-known/assetlinks.json"));
}

TEST(GeneratedTable, KeysAreSortedSoBinarySearchFindsEachOne) {
  const AssetTable& table = fixture_assets();
  EXPECT_TRUE(keys_sorted_and_unique(table.entries()));
  for (const AssetEntry& entry : table.entries()) {
    const auto found = table.find(entry.key);
    ASSERT_TRUE(found.has_value()) << entry.key;
    // Equal data pointers show that find returns the table's own payload and not a copy of its
    // bytes.
    EXPECT_EQ(found->payload.data(), entry.payload.data());
  }
  // Lookup is exact: a different case, a missing leading slash, a shorter extension or an empty
  // key all miss.
  EXPECT_FALSE(table.find("/Index.html").has_value());
  EXPECT_FALSE(table.find("index.html").has_value());
  EXPECT_FALSE(table.find("/index.htm").has_value());
  EXPECT_FALSE(table.find("").has_value());
}

TEST(GeneratedTable, HasOneCspHashPerScriptInKeyOrder) {
  // Digests computed independently with openssl.
  const std::vector<std::string_view> expected = {
      "'sha256-YJqXN1vPOoKqlyIwxDwdIIi9ITRGKRgWA2cOsRxQoFs='",  // /assets/index-Bx3_k9-Q.js
      "'sha256-zTpmfSICLsnaHCY6okVXxxWgueewP87Ao8iJNhAAt3s='",  // /assets/vendor-Zx81_aQ-.js
      "'sha256-cdHw8W44G8/SPICEM4emnwJynYfLPlDRUiH4GB+IGZc='",  // /register-sw.js
      "'sha256-EBJMtTmoeSmzbWstAUxDIdN6h2aFz9j6Pq49zsWoNWQ='",  // /sw.js
  };
  const auto hashes = fixture_script_hashes();
  EXPECT_EQ(std::vector<std::string_view>(hashes.begin(), hashes.end()), expected);
  // The length is 53: two quotes, "sha256-" (7 characters) and 44 base64 characters for a 32-byte
  // digest.
  for (const std::string_view hash : hashes) EXPECT_EQ(hash.size(), 53u);
}

}  // namespace
}  // namespace tessaloom::assets
