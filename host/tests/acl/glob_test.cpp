#include "acl/glob.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessaloom::acl {
namespace {

struct GlobCase {
  std::string_view pattern;
  std::string_view text;
  bool matches;
};

TEST(Glob, WindowLabelPatterns) {
  const GlobCase cases[] = {
      {"main", "main", true},
      {"main", "main2", false},  // no prefix match
      {"main", "xmain", false},  // no suffix match
      {"main", "Main", false},   // case-sensitive
      {"main", "", false},
      {"meeting-*", "meeting-", true},  // "*" takes the empty run
      {"meeting-*", "meeting-abc123", true},
      {"meeting-*", "meeting-a/b:c_d", true},  // every label character, "/" included
      {"meeting-*", "meeting", false},
      {"meeting-*", "window-meeting-1", false},  // anchored at the start
      {"meeting-*", "window-1700000000-ab12", false},
      {"*", "", true},
      {"*", "anything", true},
      {"", "", true},
      {"", "x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob_match(c.pattern, c.text), c.matches) << c.pattern << " vs " << c.text;
  }
}

TEST(Glob, StarsBacktrackAcrossRepeats) {
  const GlobCase cases[] = {
      {"a*b*c", "abc", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*a", "aaaa", true},
      {"**", "x", true},
      {"https://*", "https://example.com/a?b#c", true},  // link-opener scope form
      {"https://*", "http://example.com", false},
      {"mailto:*", "mailto:someone@example.com", true},
      {"mailto:*", "MAILTO:someone@example.com", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob_match(c.pattern, c.text), c.matches) << c.pattern << " vs " << c.text;
  }
}

TEST(Glob, QuestionMarkAndBracketsAreLiteral) {
  EXPECT_TRUE(glob_match("a?b", "a?b"));
  EXPECT_FALSE(glob_match("a?b", "axb"));
  EXPECT_FALSE(glob_match("[m]ain", "main"));
}

}  // namespace
}  // namespace tessaloom::acl
