/*
 * Tests the version parser and comparator from semver and the date parser and formatter from
 * rfc3339. Versions go through must_parse, which records a test failure on a bad text but still
 * returns a default Version, so later checks keep running. The tables give the expected ordering,
 * the exact refusal messages, and the canonical text each valid date prints back as.
 */
#include "updater/semver.h"

#include <gtest/gtest.h>

#include "updater/rfc3339.h"

namespace tessaloom::updater {
namespace {

Version must_parse(std::string_view text) {
  auto version = parse_version(text);
  EXPECT_TRUE(version.ok()) << text << ": " << (version.ok() ? "" : version.error().message);
  return version.ok() ? *version : Version{};
}

// Each neighbouring pair is checked in both directions, so compare must give opposite signs, not
// just a less-than. Build metadata orders too: `1.0.0+build.1` sorts above `1.0.0` and below
// `1.0.0+build.2`.
TEST(SemVer, PrecedenceFollowsTheOrderOfTheStandard) {
  // Each version sorts strictly below the next one.
  const char* ordered[] = {"1.0.0-alpha",   "1.0.0-alpha.1", "1.0.0-alpha.beta",
                           "1.0.0-beta",    "1.0.0-beta.2",  "1.0.0-beta.11",
                           "1.0.0-rc.1",    "1.0.0",         "1.0.0+build.1",
                           "1.0.0+build.2", "1.0.1",         "1.2.0",
                           "1.10.0",        "2.0.0-0",       "2.0.0-0.0",
                           "2.0.0",         "10.0.0",        "3.1.53"};
  // "3.1.53" closes the list to check that majors are compared numerically, not as text.
  for (std::size_t i = 0; i + 2 < std::size(ordered); ++i) {
    // The bound i + 2 leaves out the last pair, 10.0.0 then 3.1.53, which is out of order on
    // purpose and checked the right way round below.
    EXPECT_TRUE(compare(must_parse(ordered[i]), must_parse(ordered[i + 1])) < 0)
        << ordered[i] << " < " << ordered[i + 1];
    EXPECT_TRUE(compare(must_parse(ordered[i + 1]), must_parse(ordered[i])) > 0)
        << ordered[i + 1] << " > " << ordered[i];
  }
  // 3 sorts below 10 as a number, even though '3' sorts after '1' as text.
  EXPECT_TRUE(compare(must_parse("3.1.53"), must_parse("10.0.0")) < 0);
}

TEST(SemVer, NumericIdentifiersAreComparedByValueNotAsText) {
  EXPECT_TRUE(compare(must_parse("1.0.0-rc.9"), must_parse("1.0.0-rc.10")) < 0);
  EXPECT_TRUE(compare(must_parse("1.0.0-99"), must_parse("1.0.0-a")) < 0);  // numbers sort first
  // Build identifiers are compared numerically as well, so 9 comes before 10.
  EXPECT_TRUE(compare(must_parse("1.0.0+9"), must_parse("1.0.0+10")) < 0);
  // Identical pre-release and build parts must give exactly 0.
  EXPECT_TRUE(compare(must_parse("1.0.0-rc.1+b.2"), must_parse("1.0.0-rc.1+b.2")) == 0);
}

TEST(SemVer, MalformedVersionsAreRefusedWithTheReason) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "empty string, expected a semver version"},
      {"1.2", "unexpected end of input while parsing patch version number"},
      {"1", "unexpected end of input while parsing minor version number"},
      {"1.2.x", "invalid patch version number `x`"},
      {"01.2.3", "invalid leading zero in major version number"},
      {"1.2.3.4", "invalid patch version number `3.4`"},
      {"1.2.3-", "empty identifier segment in pre-release"},
      {"1.2.3-rc..1", "empty identifier segment in pre-release"},
      {"1.2.3-01", "invalid leading zero in pre-release identifier"},
      {"1.2.3-r c", "unexpected character in pre-release `r c`"},
      {"1.2.3+", "empty identifier segment in build metadata"},
      {"1.2.3+b_1", "unexpected character in build metadata `b_1`"},
      {"99999999999999999999.0.0", "major version number is too large"},
      {" 1.2.3", "invalid major version number ` 1`"},
  };
  for (const auto& c : cases) {
    const auto version = parse_version(c.text);
    ASSERT_FALSE(version.ok()) << c.text;
    EXPECT_EQ(version.error().message, c.message) << c.text;
  }
}

TEST(SemVer, PrintsBackWhatItParsed) {
  // Leading zeros survive in build metadata (`007`), although `1.2.3-01` is refused for
  // pre-release. Hyphens inside identifiers also print back unchanged.
  for (const char* text : {"3.1.53", "1.0.0-rc.1", "1.0.0+build.007", "0.0.0-a-b.c+d-e"}) {
    EXPECT_EQ(must_parse(text).to_string(), text);
  }
}

// Lowercase t and z, a space separator and a +00:00 offset are all accepted and printed with
// uppercase T and with Z for a zero offset. Fractions lose trailing zeros and are truncated to
// nine digits, not rounded, so ...0019 becomes ...001. A leap day and a 60th second are accepted.
TEST(Rfc3339, ValidDatesAreReformattedCanonically) {
  const struct {
    const char* text;
    const char* formatted;
  } cases[] = {
      {"2020-06-22T19:25:57Z", "2020-06-22T19:25:57Z"},
      {"2020-06-22t19:25:57z", "2020-06-22T19:25:57Z"},
      {"2020-06-22 19:25:57+00:00", "2020-06-22T19:25:57Z"},
      {"2020-06-22T19:25:57.120+02:00", "2020-06-22T19:25:57.12+02:00"},
      {"2020-06-22T19:25:57.0000000019-05:30", "2020-06-22T19:25:57.000000001-05:30"},
      {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
      {"2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z"},
  };
  for (const auto& c : cases) {
    const auto moment = parse_rfc3339(c.text);
    ASSERT_TRUE(moment.ok()) << c.text << ": " << moment.error().message;
    // Formatting returns a result of its own, so it is checked before comparing.
    const auto formatted = format_rfc3339(*moment);
    ASSERT_TRUE(formatted.ok());
    EXPECT_EQ(*formatted, c.formatted);
  }
}

// Each message names the first component that failed. A February 29 outside a leap year is out of
// range, and an offset without its colon cannot be parsed. Text after a complete value is an error
// rather than ignored.
TEST(Rfc3339, ImpossibleOrIncompleteDatesAreRefused) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"2020-06-22", "the 'separator' component could not be parsed"},
      {"2020-06-22T19:25:57", "the 'offset' component could not be parsed"},
      {"2023-02-29T00:00:00Z", "the 'day' component is out of range"},
      {"2020-13-01T00:00:00Z", "the 'month' component is out of range"},
      {"2020-06-22T24:00:00Z", "the 'hour' component is out of range"},
      {"2020-06-22T19:25:57.Z", "the 'subsecond' component could not be parsed"},
      {"2020-06-22T19:25:57+0200", "the 'offset' component could not be parsed"},
      {"2020-06-22T19:25:57Z trailing", "unexpected trailing characters"},
      {"20-06-22T19:25:57Z", "the 'year' component could not be parsed"},
      {"yesterday", "the 'year' component could not be parsed"},
  };
  for (const auto& c : cases) {
    const auto moment = parse_rfc3339(c.text);
    ASSERT_FALSE(moment.ok()) << c.text;
    EXPECT_EQ(moment.error().message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace tessaloom::updater
