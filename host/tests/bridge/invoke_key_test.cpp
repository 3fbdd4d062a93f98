/*
 * Checks InvokeKey: generate draws a new key each call, written as 64 lowercase hex digits, and
 * matches accepts only the exact full text, not a prefix, an extension, a one-digit change or a
 * different letter case.
 */
#include "bridge/invoke_key.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tessaloom::bridge {
namespace {

TEST(InvokeKey, EachRunDrawsAFreshUnguessableKey) {
  const auto first = InvokeKey::generate();
  const auto second = InvokeKey::generate();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->text(), second->text());
  EXPECT_EQ(first->text().size(), 64u);
  EXPECT_EQ(first->text().find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(InvokeKey, OnlyTheWholeKeyMatches) {
  const auto key = InvokeKey::generate();
  ASSERT_TRUE(key);
  const std::string& text = key->text();
  std::string last_changed = text;
  // Flipping between '0' and '1' guarantees the last digit really differs from the original.
  last_changed.back() = last_changed.back() == '0' ? '1' : '0';
  const struct {
    const char* name;
    std::string candidate;
    bool matches;
  } cases[] = {
      {"the key", text, true},
      {"empty", "", false},
      {"prefix", text.substr(0, 63), false},
      {"key with a suffix", text + "0", false},
      {"last digit changed", last_changed, false},
      {"upper case",
       [&] {
         std::string upper = text;
         for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         // A key made only of digits is unchanged by upper-casing. The "x" then keeps this case
         // from turning into a copy of the key that would wrongly be expected not to match.
         return upper == text ? upper + "x" : upper;
       }(),
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(key->matches(c.candidate), c.matches) << c.name;
}

}  // namespace
}  // namespace tessaloom::bridge
