/*
 * Tests the updater's commands without a window. check decides from the metadata's version,
 * platform key and downgrade flag. download, install and download_and_install act on resource ids
 * that earlier commands register in the fixture's table. The argument parsers must reject wrongly
 * shaped input with messages that name both the argument and the command. Each test builds its own
 * Fixture, so temporary directories and servers are never shared between tests.
 */
#include "updater/updater.h"

#include <gtest/gtest.h>

#include "test_archive.h"
#include "updater/minisign.h"
#include "updater_fixture.h"

namespace tessaloom::updater {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Fixture;
using testing::TarEntry;
using testing::TestServer;
using testing::TestSigner;
using Response = TestServer::Response;

TEST(UpdaterCommands, CheckDecidesOnVersionsPlatformsAndDowngrades) {
  Fixture f;
  const struct {
    const char* name;
    std::string version;
    std::string key;
    CheckArgs args;
    // Selects which branch of the loop below checks the result; any other text must equal the
    // error message exactly.
    const char* outcome;  // "update", "null" or the error text
  } cases[] = {
      {"leading v", "v3.2.0", "linux-x86_64", {}, "update"},
      {"same version", "3.1.53", "linux-x86_64", {}, "null"},
      {"same version, downgrades allowed",
       "3.1.53",
       "linux-x86_64",
       {.allow_downgrades = true},
       "null"},
      {"older version", "3.1.52", "linux-x86_64", {}, "null"},
      {"older version, downgrades allowed",
       "3.1.52",
       "linux-x86_64",
       {.allow_downgrades = true},
       "update"},
      {"no entry for this platform",
       "3.2.0",
       "darwin-aarch64",
       {},
       "the platform `linux-x86_64` was not found on the response `platforms` object"},
      {"the page's own target", "3.2.0", "darwin-aarch64", {.target = "darwin-aarch64"}, "update"},
  };
  // Each case reroutes /meta and builds a fresh updater. An equal version never counts as an
  // update, even with allowDowngrades set. An explicit target overrides the host's own platform
  // key when the key is looked up.
  for (const auto& c : cases) {
    f.server.route("/meta", Response{.body = f.release(c.version, c.key).dump()});
    auto updater = f.updater({f.server.url("/meta")});
    const auto checked = updater.check(c.args);
    const std::string outcome(c.outcome);
    if (outcome == "update") {
      ASSERT_TRUE(checked.ok()) << c.name << ": " << checked.error().message;
      ASSERT_TRUE(checked->is_object()) << c.name;
      EXPECT_EQ((*checked)["currentVersion"], "3.1.53") << c.name;
      // Strips a leading "v" from the expected version, so "v3.2.0" must be reported as "3.2.0",
      // while "3.1.52" is compared unchanged.
      EXPECT_EQ((*checked)["version"], c.version.substr(c.version.find_first_not_of('v')));
      // The reported date drops the fraction's trailing zeros (.500 becomes .5), so it is not a
      // copy of pub_date.
      EXPECT_EQ((*checked)["date"], "2026-12-01T10:00:00.5+01:00") << c.name;
      EXPECT_EQ((*checked)["body"], "Faster sync") << c.name;
      // rawJson is the whole metadata object exactly as the server sent it.
      EXPECT_EQ((*checked)["rawJson"], f.release(c.version, c.key)) << c.name;
      // The rid is the handle that later download and install calls use to find this update.
      EXPECT_TRUE((*checked)["rid"].is_number_unsigned()) << c.name;
    } else if (outcome == "null") {
      ASSERT_TRUE(checked.ok()) << c.name << ": " << checked.error().message;
      EXPECT_TRUE(checked->is_null()) << c.name;
    } else {
      ASSERT_FALSE(checked.ok()) << c.name;
      EXPECT_EQ(checked.error().message, outcome) << c.name;
    }
  }
  // With no endpoints, check fails before it makes any request.
  const auto none = f.updater({}).check({});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().message, "Updater does not have any endpoints set.");
}

TEST(UpdaterCommands, DownloadAndInstallReplacesTheBundleWithEventsInOrder) {
  Fixture f;
  f.server.route("/meta", Response{.body = f.release("3.2.0").dump()});
  auto updater = f.updater({f.server.url("/meta")});
  const auto checked = updater.check({});
  ASSERT_TRUE(checked.ok()) << checked.error().message;

  std::vector<std::string> events;
  const auto installed = updater.download_and_install(
      {.rid = (*checked)["rid"].get<Rid>()},
      [&events](const json& event) { events.push_back(event["event"]); });
  ASSERT_TRUE(installed.ok()) << installed.error().message;
  // At least three events means Started, at least one Progress and then Finished.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), "Started");
  EXPECT_EQ(events.back(), "Finished");
  for (std::size_t i = 1; i + 1 < events.size(); ++i) EXPECT_EQ(events[i], "Progress");
  EXPECT_EQ(testing::snapshot(f.bundle).at("tessaloom-host"), "new build");
}

TEST(UpdaterCommands, InstallReleasesTheBytesAndClosedRecordsAreGone) {
  Fixture f;
  f.server.route("/meta", Response{.body = f.release("3.2.0").dump()});
  auto updater = f.updater({f.server.url("/meta")});
  const auto checked = updater.check({});
  ASSERT_TRUE(checked.ok()) << checked.error().message;
  // Kept so the test can later close it and pass it in the wrong slot.
  const Rid update_rid = (*checked)["rid"];

  // download alone registers the fetched bytes as a second record and returns its rid.
  const auto bytes_rid = updater.download({.rid = update_rid}, [](const json&) {});
  ASSERT_TRUE(bytes_rid.ok()) << bytes_rid.error().message;
  ASSERT_TRUE(updater.install({update_rid, *bytes_rid}).ok());
  EXPECT_EQ(testing::snapshot(f.bundle).at("tessaloom-host"), "new build");
  // Installing consumes the bytes record, so looking it up afterwards yields nullptr.
  EXPECT_EQ(f.resources.get<DownloadedBytes>(*bytes_rid), nullptr);

  // "resources|close" on the update record: the page can no longer use it.
  ASSERT_TRUE(f.resources.close(update_rid).ok());
  const auto closed = updater.download({.rid = update_rid}, [](const json&) {});
  ASSERT_FALSE(closed.ok());
  // Once the record is closed, its rid is reported as invalid rather than as a different kind of
  // failure.
  EXPECT_EQ(closed.error().message, "resource id " + std::to_string(update_rid) + " is invalid");
  // Bytes are not an update record, and an update record is not bytes.
  const auto wrong_kind = updater.install({*bytes_rid, update_rid});
  // Swapping the two rids must fail, because each slot accepts only its own record kind.
  ASSERT_FALSE(wrong_kind.ok());
}

TEST(UpdaterCommands, ASignatureByAnotherKeyLeavesTheBundleUntouched) {
  Fixture f;
  const TestSigner other;
  f.server.route("/meta", Response{.body = f.release("3.2.0").dump()});
  auto updater = f.updater({f.server.url("/meta")}, other.pubkey_setting());
  const auto checked = updater.check({});
  ASSERT_TRUE(checked.ok()) << checked.error().message;
  // Snapshots the whole temporary directory, not only the bundle, so leftover files from a
  // rejected install would also fail the test.
  const auto before = testing::snapshot(f.dir.path());
  const auto installed =
      updater.download_and_install({.rid = (*checked)["rid"].get<Rid>()}, [](const json&) {});
  ASSERT_FALSE(installed.ok());
  // kDifferentKey is the error the updater reports when the signature was made by a key other than
  // the configured one.
  EXPECT_EQ(installed.error().message, kDifferentKey);
  EXPECT_EQ(testing::snapshot(f.dir.path()), before);
}

TEST(UpdaterCommands, ArgumentsOfTheWrongShapeNameTheArgumentAndCommand) {
  const struct {
    const char* command;
    const char* args;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"check", R"({})", nullptr},
      {"check",
       R"({"headers": [["X-A", "1"]], "timeout": 5000, "proxy": "http://p:8080",
           "target": "darwin-aarch64", "allowDowngrades": true})",
       nullptr},
      {"check", R"({"headers": {"X-A": "1"}})",
       "invalid args `headers` for command `check`: expected a list of [name, value] pairs"},
      {"check", R"({"headers": [["X-A\r\nX-B", "1"]]})",
       "invalid args `headers` for command `check`: invalid header `X-A\r\nX-B`"},
      {"check", R"({"timeout": -1})",
       "invalid args `timeout` for command `check`: expected milliseconds"},
      {"check", R"({"allowDowngrades": "yes"})",
       "invalid args `allowDowngrades` for command `check`: expected true or false"},
      {"download", R"({"rid": 3, "timeout": 100})", nullptr},
      {"download", R"({})", "invalid args `rid` for command `download`: missing required key rid"},
      {"download_and_install", R"({"rid": "3"})",
       "invalid args `rid` for command `download_and_install`: expected a resource id"},
      {"install", R"({"updateRid": 1, "bytesRid": 2})", nullptr},
      {"install", R"({"updateRid": 1})",
       "invalid args `bytesRid` for command `install`: missing required key bytesRid"},
  };
  // download and download_and_install share parse_download_args, which takes the command name to
  // build its message. check and install each have their own parser.
  for (const auto& c : cases) {
    const auto args = json::parse(c.args);
    const std::string command = c.command;
    // A default Result<void> counts as success here; it is overwritten only when a parser fails.
    Result<void> parsed;
    if (command == "check") {
      if (auto r = parse_check_args(args); !r) parsed = r.error();
    } else if (command == "install") {
      if (auto r = parse_install_args(args); !r) parsed = r.error();
    } else if (auto r = parse_download_args(args, command); !r) {
      parsed = r.error();
    }
    if (c.message == nullptr) {
      EXPECT_TRUE(parsed.ok()) << c.args << ": " << parsed.error().message;
    } else {
      ASSERT_FALSE(parsed.ok()) << c.args;
      EXPECT_EQ(parsed.error().message, c.message);
    }
  }
  // Numbers built in code (signed) count as much as numbers read from a page's text.
  EXPECT_TRUE(parse_download_args(json{{"rid", 3}, {"timeout", 10}}, "download").ok());
  EXPECT_FALSE(parse_download_args(json{{"rid", -3}}, "download").ok());
  const auto check = parse_check_args(json::parse(R"({"headers": [["X-A", "1"]], "timeout": 5})"));
  ASSERT_TRUE(check.ok());
  // A header list of [name, value] pairs becomes Headers, and a timeout of 5 becomes 5
  // milliseconds.
  EXPECT_EQ(check->headers, (Headers{{"X-A", "1"}}));
  EXPECT_EQ(check->timeout, std::chrono::milliseconds(5));
}

}  // namespace
}  // namespace tessaloom::updater
