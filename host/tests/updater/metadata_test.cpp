/*
 * Tests the updater's release-metadata handling from endpoint to decision. expand_endpoint fills
 * the target, architecture and current-version placeholders of an endpoint URL. parse_release
 * turns a JSON response body into a release, and pick_download chooses the URL and signature for
 * one platform from it. is_update decides whether a parsed version should replace the running one.
 * Each table-driven test pairs an input with the exact output or error message expected, so any
 * change in the library's wording fails here.
 */
#include "updater/metadata.h"

#include <gtest/gtest.h>

#include "updater/endpoint.h"

namespace tessaloom::updater {
namespace {

using nlohmann::json;

// Covers the literal and percent-encoded brace forms of each placeholder, a placeholder used
// twice, and a version whose '+' and newline must come out percent-encoded. It also covers an
// endpoint with no placeholder and unknown or single-brace names, which the expected values leave
// untouched.
TEST(Endpoint, PlaceholdersAreFilledInLiteralAndPercentEncodedForms) {
  const struct {
    const char* endpoint;
    const char* version;
    const char* expanded;
  } cases[] = {
      {"https://u.example/{{target}}/{{arch}}/{{current_version}}", "3.1.53",
       "https://u.example/linux/x86_64/3.1.53"},
      {"https://u.example/%7B%7Btarget%7D%7D-%7B%7Barch%7D%7D?v=%7B%7Bcurrent_version%7D%7D",
       "3.1.53", "https://u.example/linux-x86_64?v=3.1.53"},
      {"https://u.example/{{current_version}}/{{current_version}}", "1.0.0+build.1",
       "https://u.example/1.0.0%2Bbuild.1/1.0.0%2Bbuild.1"},
      {"https://u.example/{{current_version}}", "1.0.0-a\n", "https://u.example/1.0.0-a%0A"},
      {"https://u.example/update-metadata.json", "3.1.53",
       "https://u.example/update-metadata.json"},
      {"https://u.example/{{unknown}}/{target}", "3.1.53",
       "https://u.example/{{unknown}}/{target}"},
  };
  for (const auto& c : cases) {
    // Target and arch are fixed to linux and x86_64 to match the expected strings. The endpoint is
    // streamed on failure so a mismatch names its case.
    EXPECT_EQ(expand_endpoint(c.endpoint, c.version, "linux", "x86_64"), c.expanded) << c.endpoint;
  }
}

// The static form lists one download per platform key under `platforms`. The dynamic form carries
// a single top-level url and signature, which pick_download returns for whatever platform name it
// is asked for.
TEST(ReleaseMetadata, StaticAndDynamicFormsGiveTheDownloadForThePlatform) {
  const auto static_form = parse_release(json::parse(R"({
    "version": "v3.2.0", "notes": "Fixes", "pub_date": "2020-06-22T19:25:57Z",
    "platforms": {
      "linux-x86_64": {"url": "https://u.example/l.tar.gz", "signature": "c2ln"},
      "darwin-aarch64": {"url": "https://u.example/d.tar.gz", "signature": "ZA=="}
    }})"));
  ASSERT_TRUE(static_form.ok()) << static_form.error().message;
  // The leading 'v' of `v3.2.0` is expected to be dropped before parsing, so the version prints
  // back as 3.2.0.
  EXPECT_EQ(static_form->version.to_string(), "3.2.0");
  EXPECT_EQ(static_form->notes, "Fixes");
  ASSERT_TRUE(static_form->pub_date.has_value());
  // pub_date is held as parsed fields, so its day component can be checked directly.
  EXPECT_EQ(static_form->pub_date->day, 22);
  const auto linux_download = pick_download(*static_form, "linux-x86_64");
  ASSERT_TRUE(linux_download.ok());
  EXPECT_EQ(linux_download->url, "https://u.example/l.tar.gz");
  EXPECT_EQ(linux_download->signature, "c2ln");
  // A platform absent from `platforms` is an error that names that platform, not an empty
  // download.
  const auto missing = pick_download(*static_form, "windows-x86_64");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message,
            "the platform `windows-x86_64` was not found on the response `platforms` object");

  const auto dynamic_form = parse_release(json::parse(
      R"({"name": "vv3.2.0-rc.1", "url": "https://u.example/a.tar.gz", "signature": "c2ln"})"));
  ASSERT_TRUE(dynamic_form.ok()) << dynamic_form.error().message;
  // In this body the version comes from `name`, and both leading 'v' characters of `vv3.2.0-rc.1`
  // are expected to go.
  EXPECT_EQ(dynamic_form->version.to_string(), "3.2.0-rc.1");
  // Optional fields left out of the body stay empty instead of failing the parse.
  EXPECT_FALSE(dynamic_form->notes.has_value());
  EXPECT_FALSE(dynamic_form->pub_date.has_value());
  const auto any_platform = pick_download(*dynamic_form, "anything");
  ASSERT_TRUE(any_platform.ok());
  EXPECT_EQ(any_platform->url, "https://u.example/a.tar.gz");
}

// Each body lacks or mistypes one field, and the expected text is the fault the parser reports. A
// `url` missing under a platform entry gives the same message as a missing top-level one. A bad
// date keeps the date parser's text behind an `invalid value for `pub_date`` prefix, while a bad
// version passes the semver parser's text through unprefixed.
TEST(ReleaseMetadata, InvalidMetadataIsRefusedWithItsText) {
  const struct {
    const char* body;
    const char* message;
  } cases[] = {
      {R"({"version": "3.2.0", "signature": "c2ln"})",
       "the `url` field was not set on the updater response"},
      {R"({"version": "3.2.0", "url": "https://u.example/a"})",
       "the `signature` field was not set on the updater response"},
      {R"({"version": "3.2.0", "platforms": {"linux-x86_64": {"signature": "c2ln"}}})",
       "the `url` field was not set on the updater response"},
      {R"({"version": "3.2.0", "url": "u", "signature": "s", "pub_date": "2020-02-30T00:00:00Z"})",
       "invalid value for `pub_date`: the 'day' component is out of range"},
      {R"({"version": "3.2", "url": "u", "signature": "s"})",
       "unexpected end of input while parsing patch version number"},
      {R"({"url": "u", "signature": "s"})",
       "the `version` field was not set on the updater response"},
      {R"({"version": 3, "url": "u", "signature": "s"})",
       "invalid type for `version` on the updater response: expected a string"},
      {R"({"version": "3.2.0", "url": "u", "signature": "s", "notes": 1})",
       "invalid type for `notes` on the updater response: expected a string"},
      {R"({"version": "3.2.0", "platforms": []})",
       "invalid type for `platforms` on the updater response: expected an object"},
      {R"(["3.2.0"])", "the updater response is not a JSON object"},
  };
  for (const auto& c : cases) {
    // json::parse must accept every body in the table; only parse_release is expected to refuse
    // it.
    const auto release = parse_release(json::parse(c.body));
    ASSERT_FALSE(release.ok()) << c.body;
    EXPECT_EQ(release.error().message, c.message) << c.body;
  }
}

// In these cases a strictly higher release is an update, an equal one is not even with downgrades
// allowed, and a lower one is only when downgrades are allowed. Suffixes take part in the
// ordering: `3.1.53-rc.1` counts as lower than `3.1.53`, and `3.1.53+build.2` as higher.
TEST(ReleaseMetadata, DowngradesOnlyWhenAllowedAndNeverToTheSameVersion) {
  const struct {
    const char* current;
    const char* release;
    bool allow_downgrades;
    bool update;
  } cases[] = {
      {"3.1.53", "3.2.0", false, true},          {"3.1.53", "3.1.53", false, false},
      {"3.1.53", "3.1.53", true, false},         {"3.1.53", "3.1.52", false, false},
      {"3.1.53", "3.1.52", true, true},          {"3.1.53", "3.1.54-rc.1", false, true},
      {"3.1.53", "3.1.53-rc.1", false, false},   {"3.1.53", "3.1.53-rc.1", true, true},
      {"3.1.53", "3.1.53+build.2", false, true}, {"3.1.53+b.2", "3.1.53+b.1", true, true},
  };
  for (const auto& c : cases) {
    // parse_version's result is dereferenced unchecked, so every version text in the table must be
    // valid.
    EXPECT_EQ(is_update(*parse_version(c.current), *parse_version(c.release), c.allow_downgrades),
              c.update)
        << c.current << " -> " << c.release << (c.allow_downgrades ? " (downgrades)" : "");
  }
}

}  // namespace
}  // namespace tessaloom::updater
