#include "updater/install.h"

#include <gtest/gtest.h>

#include "test_archive.h"
#include "test_signer.h"
#include "updater/archive_extract.h"
#include "updater/bundle.h"

namespace tessaloom::updater {
namespace {

namespace fs = std::filesystem;
using testing::base64;
using testing::snapshot;
using testing::TarEntry;
using testing::TempDir;
using testing::TestSigner;
using testing::write_file;

std::vector<TarEntry> good_entries() {
  return {
      {TarEntry::kDirectory, "Tessaloom"},
      {TarEntry::kFile, "Tessaloom/tessaloom-host", "new build"},
      {TarEntry::kFile, "Tessaloom/share/index.html", "<html>new</html>"},
      {TarEntry::kSymlink, "Tessaloom/share/current", "index.html"},
      {TarEntry::kHardlink, "Tessaloom/tessaloom", "Tessaloom/tessaloom-host"},
  };
}

// An installed bundle with one old file, beside which nothing else lies.
struct Installed {
  TempDir dir;
  fs::path bundle = dir.path() / "Tessaloom";
  Installed() { write_file(bundle / "tessaloom-host", "old build"); }
  std::map<std::string, std::string> tree() const { return snapshot(dir.path()); }
};

TEST(ArchivePaths, EntriesThatWouldLandOutsideTheBundleAreRefused) {
  const struct {
    const char* entry;
    const char* destination;  // nullptr: refused
  } cases[] = {
      {"Tessaloom/bin/host", "bin/host"},
      {"./Tessaloom/bin/host", "bin/host"},
      {"Tessaloom/./host", "host"},
      {"Tessaloom", ""},
      {"Tessaloom/", ""},
      {"/etc/passwd", nullptr},
      {"Tessaloom/../../evil", nullptr},
      {"../evil", nullptr},
      {"Tessaloom/a/../../b", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto destination = entry_destination(c.entry);
    if (c.destination == nullptr) {
      EXPECT_FALSE(destination.ok()) << c.entry;
    } else {
      ASSERT_TRUE(destination.ok()) << c.entry << ": " << destination.error().message;
      EXPECT_EQ(destination->string(), c.destination) << c.entry;
    }
  }
  const struct {
    const char* link;
    const char* target;
    bool inside;
  } links[] = {
      {"share/current", "index.html", true}, {"share/up", "../tessaloom-host", true},
      {"share/out", "../../x", false},       {"top", "..", false},
      {"abs", "/etc/passwd", false},         {"empty", "", false},
      {"a/b/c", "../../d/../e", true},
  };
  for (const auto& c : links) {
    EXPECT_EQ(link_stays_inside(c.link, c.target), c.inside) << c.link << " -> " << c.target;
  }
}

TEST(Install, AGoodSignedArchiveReplacesTheBundle) {
  Installed installed;
  const TestSigner signer;
  const auto archive = testing::make_tar_gz(good_entries());
  const auto installed_ok = install_update(archive, signer.pubkey_setting(),
                                           signer.signature_setting(archive), installed.bundle);
  ASSERT_TRUE(installed_ok.ok()) << installed_ok.error().message;
  // Nothing of the old build and no temporary directory is left.
  EXPECT_EQ(installed.tree(), (std::map<std::string, std::string>{
                                  {"Tessaloom", "(directory)"},
                                  {"Tessaloom/tessaloom-host", "new build"},
                                  {"Tessaloom/tessaloom", "new build"},
                                  {"Tessaloom/share", "(directory)"},
                                  {"Tessaloom/share/index.html", "<html>new</html>"},
                                  {"Tessaloom/share/current", "-> index.html"},
                              }));
  EXPECT_TRUE(fs::status(installed.bundle / "tessaloom-host").permissions() != fs::perms::none);
}

TEST(Install, RefusedArchivesLeaveTheBundleUntouched) {
  const TestSigner signer;
  auto corrupt = testing::make_tar_gz(good_entries());
  corrupt[corrupt.size() / 2] ^= 0xff;
  const std::string not_gzip = "Tessaloom/tessaloom-host plain text, not an archive";

  const struct {
    const char* fault;
    std::vector<std::uint8_t> archive;
    std::string expected;  // the start of the error text
  } cases[] = {
      {"tar slip", testing::make_tar_gz({{TarEntry::kFile, "Tessaloom/../../escaped", "x"}}),
       "Failed to unpack the update: the entry `Tessaloom/../../escaped` leaves its directory"},
      {"absolute path", testing::make_tar_gz({{TarEntry::kFile, "/tmp/tessaloom-escaped", "x"}}),
       "Failed to unpack the update: the entry `/tmp/tessaloom-escaped` has an absolute path"},
      {"symlink escape",
       testing::make_tar_gz({{TarEntry::kSymlink, "Tessaloom/lib", "../../../etc"},
                             {TarEntry::kFile, "Tessaloom/lib/passwd", "x"}}),
       "Failed to unpack the update: the link `Tessaloom/lib` points outside the update"},
      {"absolute symlink", testing::make_tar_gz({{TarEntry::kSymlink, "Tessaloom/lib", "/etc"}}),
       "Failed to unpack the update: the link `Tessaloom/lib` points outside the update"},
      {"write through an inside symlink",
       testing::make_tar_gz({{TarEntry::kDirectory, "Tessaloom/sub"},
                             {TarEntry::kSymlink, "Tessaloom/sub/here", "."},
                             {TarEntry::kSymlink, "Tessaloom/sub/here/up", "../.."},
                             {TarEntry::kFile, "Tessaloom/sub/here/up/x", "x"}}),
       "Failed to unpack the update: "},
      {"hard link outside",
       testing::make_tar_gz({{TarEntry::kHardlink, "Tessaloom/p", "/etc/passwd"}}),
       "Failed to unpack the update: the entry `/etc/passwd` has an absolute path"},
      {"device file", testing::make_tar_gz({{TarEntry::kFifo, "Tessaloom/pipe"}}),
       "Failed to unpack the update: the entry `Tessaloom/pipe` is not a file or directory"},
      {"empty archive", testing::make_tar_gz({{TarEntry::kDirectory, "Tessaloom"}}),
       "Failed to unpack the update: the archive holds no files for the application"},
      {"corrupt gzip (signed as it is)", corrupt, "Failed to unpack the update: "},
      {"not gzip at all", {not_gzip.begin(), not_gzip.end()}, "Failed to unpack the update: "},
  };
  for (const auto& c : cases) {
    Installed installed;
    const auto before = installed.tree();
    const auto result = install_update(c.archive, signer.pubkey_setting(),
                                       signer.signature_setting(c.archive), installed.bundle);
    ASSERT_FALSE(result.ok()) << c.fault;
    EXPECT_TRUE(result.error().message.starts_with(c.expected))
        << c.fault << ": " << result.error().message;
    EXPECT_EQ(installed.tree(), before) << c.fault;
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "tessaloom-escaped")) << c.fault;
  }
}

TEST(Install, AFailedMoveOfTheNewBuildPutsTheOldOneBack) {
  Installed installed;
  const TestSigner signer;
  const auto archive = testing::make_tar_gz(good_entries());
  const auto before = installed.tree();
  int renames = 0;
  InstallOps ops;
  ops.rename = [&renames](const fs::path& from, const fs::path& to) {
    // The second move (the new build into place) fails as a full disk would.
    if (++renames == 2) return std::make_error_code(std::errc::no_space_on_device);
    return InstallOps::default_rename(from, to);
  };
  const auto result = install_update(archive, signer.pubkey_setting(),
                                     signer.signature_setting(archive), installed.bundle, ops);
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.error().message.starts_with(std::string(kMoveFailed) + ": "))
      << result.error().message;
  EXPECT_EQ(renames, 3);
  EXPECT_EQ(installed.tree(), before);
}

TEST(Install, ARefusedMoveGoesThroughElevationWithThePathsAsArguments) {
  TempDir dir;
  // Characters a shell would act on must reach the move as they are.
  const fs::path bundle = dir.path() / "Tessa loom \"$(touch pwned)\" 'x';";
  write_file(bundle / "tessaloom-host", "old build");
  const TestSigner signer;
  const auto archive = testing::make_tar_gz(good_entries());

  std::vector<std::string> seen;
  InstallOps ops;
  ops.rename = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::permission_denied);
  };
  ops.run_elevated = [&seen](const std::vector<std::string>& argv) {
    seen = argv;
    // Run what pkexec would run, without pkexec.
    return InstallOps::run_program({argv.begin() + 1, argv.end()});
  };
  const auto result = install_update(archive, signer.pubkey_setting(),
                                     signer.signature_setting(archive), bundle, ops);
  ASSERT_TRUE(result.ok()) << result.error().message;
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], "pkexec");
  EXPECT_EQ(seen[1], "/bin/sh");
  EXPECT_EQ(seen[5], bundle.string());
  EXPECT_EQ(fs::path(seen[6]).filename(), "unpacked");
  EXPECT_EQ(fs::path(seen[7]).filename(), "current_app");
  EXPECT_EQ(snapshot(bundle).at("tessaloom-host"), "new build");
  EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  // A declined password prompt changes nothing.
  write_file(bundle / "tessaloom-host", "old build");
  const auto before = snapshot(dir.path());
  ops.run_elevated = [](const std::vector<std::string>&) -> Result<void> {
    return fail("dismissed");
  };
  const auto declined = install_update(archive, signer.pubkey_setting(),
                                       signer.signature_setting(archive), bundle, ops);
  ASSERT_FALSE(declined.ok());
  EXPECT_EQ(declined.error().message, kMoveFailed);
  EXPECT_EQ(snapshot(dir.path()), before);

  // A privileged move that stops half-way never deletes the old build.
  fs::path kept;
  ops.run_elevated = [&kept](const std::vector<std::string>& argv) -> Result<void> {
    kept = argv[7];
    fs::rename(argv[5], kept);
    return fail("mv: cannot move");
  };
  const auto half_way = install_update(archive, signer.pubkey_setting(),
                                       signer.signature_setting(archive), bundle, ops);
  ASSERT_FALSE(half_way.ok());
  EXPECT_EQ(half_way.error().message,
            std::string(kMoveFailed) + "; the previous version is kept in " + kept.string());
  EXPECT_EQ(snapshot(kept).at("tessaloom-host"), "old build");
}

TEST(Bundle, TheBundleIsTheAppAboveContentsMacOSOrTheExecutablesDirectory) {
  const struct {
    const char* executable;
    const char* bundle;  // nullptr: none
  } cases[] = {
      {"/opt/Tessaloom/tessaloom-host", "/opt/Tessaloom"},
      {"/Applications/Tessaloom.app/Contents/MacOS/Tessaloom", "/Applications/Tessaloom.app"},
      {"/opt/MacOS/tessaloom-host", "/opt/MacOS"},
      {"tessaloom-host", nullptr},
      // A directory shared with other programs is never replaced wholesale.
      {"/usr/bin/tessaloom-host", nullptr},
      {"/usr/local/bin/tessaloom-host", nullptr},
      {"/opt/tessaloom-host", nullptr},
      {"/usr/bin/../bin/tessaloom-host", nullptr},
  };
  for (const auto& c : cases) {
    const auto bundle = bundle_path_of(c.executable);
    if (c.bundle == nullptr) {
      ASSERT_FALSE(bundle.ok()) << c.executable;
      EXPECT_EQ(bundle.error().message, kNoBundlePath);
    } else {
      ASSERT_TRUE(bundle.ok()) << c.executable;
      EXPECT_EQ(bundle->string(), c.bundle);
    }
  }
  EXPECT_EQ(platform_key(), "linux-x86_64");
  EXPECT_EQ(platform_key("darwin", "aarch64"), "darwin-aarch64");
}

}  // namespace
}  // namespace tessaloom::updater
