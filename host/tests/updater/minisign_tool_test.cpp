/*
 * Checks install_update end to end with keys and signatures made by the real minisign program
 * through MinisignTool, in both its prehashed and legacy forms. Each case builds a fresh bundle
 * directory, snapshots it, runs the install, and compares the result. A success must leave only
 * the archive's content, and a refusal must give the expected error and leave the snapshot
 * unchanged. Archive bytes, key file and signature file are varied one at a time against a known
 * good triple.
 */
#include "minisign_tool.h"

#include <gtest/gtest.h>

#include "test_archive.h"
#include "test_signer.h"
#include "updater/install.h"
#include "updater/minisign.h"

namespace tessaloom::updater {
namespace {

namespace fs = std::filesystem;
using testing::base64;
using testing::MinisignTool;
using testing::TarEntry;
using testing::TempDir;
using testing::with_line;

// Returns line `index`, counting from 0, without its newline. With too few lines, find returns
// npos, npos + 1 wraps to 0, and the search restarts from the top.
std::string line_of(const std::string& file, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = file.find('\n', start) + 1;
  return file.substr(start, file.find('\n', start) - start);
}

// Archives signed by the minisign program itself, installed over a bundle of a few files:
// only an untouched archive with a signature of the configured key replaces it, and every
// refusal leaves the bundle as it was, byte for byte.
TEST(MinisignTool, OnlyAnUntouchedArchiveSignedWithTheKeyIsInstalled) {
  const TempDir keys;
  const MinisignTool tool(keys.path());
  // The two key pairs sign validly but not for each other's key.
  const std::string key = tool.generate("release");
  const std::string other_key = tool.generate("other");

  const auto archive = testing::make_tar_gz({{TarEntry::kFile, "Tessaloom/tessaloom-host", "new"}});
  const std::string signature = tool.sign("release", archive, {});
  const std::string legacy = tool.sign("release", archive, {.legacy = true});
  const std::string by_other = tool.sign("other", archive, {});
  // Two corrupted copies: one bit changed mid-archive and one byte dropped from the end, both
  // checked against the untouched signature.
  auto flipped = archive;
  flipped[flipped.size() / 2] ^= 0x01;
  const std::vector<std::uint8_t> truncated(archive.begin(), archive.end() - 1);

  // A key line kept to 52 Base64 characters decodes to 39 bytes, below 42. A global signature kept
  // to 84 characters decodes to 63 bytes, below 64. Both are format errors rather than failed
  // checks. An edited trusted comment keeps the format valid, so it must fail verification
  // instead, because the global signature covers that comment.
  const struct {
    const char* fault;
    std::vector<std::uint8_t> data;
    std::string key_file;
    std::string signature_file;
    std::string_view expected;  // empty: installed
  } cases[] = {
      {"a good pre-hashed signature", archive, key, signature, ""},
      {"a good legacy signature", archive, key, legacy, ""},
      {"signed with another key", archive, key, by_other, kDifferentKey},
      {"the other key configured", archive, other_key, signature, kDifferentKey},
      {"a flipped byte", flipped, key, signature, kVerificationFailed},
      {"a flipped byte under a legacy signature", flipped, key, legacy, kVerificationFailed},
      {"a truncated download", truncated, key, signature, kVerificationFailed},
      {"an edited trusted comment", archive, key,
       with_line(signature, 2, "trusted comment: timestamp:1700000000\tfile:Other.tar.gz"),
       kVerificationFailed},
      {"a key line cut short", archive, with_line(key, 1, line_of(key, 1).substr(0, 52)), signature,
       kInvalidEncoding},
      {"a global signature cut short", archive, key,
       with_line(signature, 3, line_of(signature, 3).substr(0, 84)), kInvalidEncoding},
      {"no global signature", archive, key,
       signature.substr(0, signature.rfind('\n', signature.size() - 2) + 1), kInvalidEncoding},
      {"a comment where the trusted comment belongs", archive, key,
       with_line(signature, 2, line_of(signature, 0)), kInvalidEncoding},
  };
  for (const auto& c : cases) {
    // A fresh directory per case keeps one install from affecting the next case.
    const TempDir dir;
    const fs::path bundle = dir.path() / "Tessaloom";
    testing::write_file(bundle / "tessaloom-host", "old");
    testing::write_file(bundle / "share" / "index.html", "<html>old</html>");
    const auto before = testing::snapshot(dir.path());

    const auto installed =
        install_update(c.data, base64(c.key_file), base64(c.signature_file), bundle);
    if (c.expected.empty()) {
      ASSERT_TRUE(installed.ok()) << c.fault << ": " << installed.error().message;
      // The old share directory and host file are gone, so the archive replaces the bundle instead
      // of merging into it.
      EXPECT_EQ(testing::snapshot(dir.path()),
                (std::map<std::string, std::string>{{"Tessaloom", "(directory)"},
                                                    {"Tessaloom/tessaloom-host", "new"}}))
          << c.fault;
    } else {
      ASSERT_FALSE(installed.ok()) << c.fault;
      EXPECT_EQ(installed.error().message, c.expected) << c.fault;
      // A refused install must leave every file and directory exactly as before.
      EXPECT_EQ(testing::snapshot(dir.path()), before) << c.fault;
    }
  }
}

}  // namespace
}  // namespace tessaloom::updater
