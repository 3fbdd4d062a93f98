/*
 * Tests the UTF-8 helpers. to_valid_utf8 must replace each maximal ill-formed subsequence with
 * exactly one U+FFFD. is_valid_utf8 must report valid exactly when that replacement changes
 * nothing. first_code_point_length must give the byte length of the leading character.
 */
#include "assets/utf8.h"

#include <gtest/gtest.h>

namespace tessaloom::assets {
namespace {

// U+FFFD encoded as three bytes, used to build the expected outputs.
constexpr std::string_view kFffd = "\xEF\xBF\xBD";

std::string repeat_fffd(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += kFffd;
  return out;
}

struct Case {
  const char* fault;
  std::string input;
  std::string expected;
};

// Each maximal ill-formed subsequence becomes exactly one U+FFFD, so a path
// decodes to the same text here as in the page.
TEST(Utf8, IllFormedSequencesBecomeOneReplacementEach) {
  // The expected number of replacements differs per row, so a case spells out how many U+FFFD its
  // bytes must become. The long ASCII runs place the bad or multibyte bytes far from both ends of
  // the input.
  const Case cases[] = {
      {"well-formed text is untouched", "/caf\xC3\xA9/\xE2\x9C\x93/\xF0\x9F\x98\x80",
       "/caf\xC3\xA9/\xE2\x9C\x93/\xF0\x9F\x98\x80"},
      {"stray continuation byte", "a\x80z", "a" + repeat_fffd(1) + "z"},
      {"byte never used in UTF-8", "\xFF", repeat_fffd(1)},
      {"overlong slash", "\xC0\xAF", repeat_fffd(2)},
      {"overlong three-byte dot", "\xE0\x80\xAE", repeat_fffd(3)},
      {"UTF-16 surrogate", "\xED\xA0\x80", repeat_fffd(3)},
      {"past U+10FFFF", "\xF4\x90\x80\x80", repeat_fffd(4)},
      {"truncated at the end", "\xF0\x9F\x98", repeat_fffd(1)},
      {"truncated before ASCII",
       "\xE2\x82"
       "A",
       repeat_fffd(1) + "A"},
      {"Latin-1 byte", "caf\xE9", "caf" + repeat_fffd(1)},
      {"ill-formed byte deep inside ASCII", std::string(70, 'a') + "\xFF" + std::string(40, 'b'),
       std::string(70, 'a') + repeat_fffd(1) + std::string(40, 'b')},
      {"well-formed character deep inside ASCII",
       std::string(33, 'a') + "\xC3\xA9" + std::string(64, 'b'),
       std::string(33, 'a') + "\xC3\xA9" + std::string(64, 'b')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(to_valid_utf8(c.input), c.expected);
    // This ties the two helpers together: input is valid exactly when to_valid_utf8 returns it
    // unchanged.
    EXPECT_EQ(is_valid_utf8(c.input), c.input == c.expected);
  }
}

TEST(Utf8, FirstCodePointLengthCoversMultiByteCharacters) {
  // Empty input has no first code point and gives 0, not an error.
  EXPECT_EQ(first_code_point_length(""), 0u);
  EXPECT_EQ(first_code_point_length("/x"), 1u);
  EXPECT_EQ(first_code_point_length("\xC3\xA9x"), 2u);
  EXPECT_EQ(first_code_point_length("\xEF\xBF\xBDx"), 3u);
  EXPECT_EQ(first_code_point_length("\xF0\x9F\x98\x80x"), 4u);
}

}  // namespace
}  // namespace tessaloom::assets
