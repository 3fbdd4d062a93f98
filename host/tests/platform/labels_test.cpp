#include "platform/labels.h"

#include <gtest/gtest.h>

namespace tessaloom::platform {
namespace {

TEST(Labels, AllowsLettersDigitsAndTheFourMarks) {
  for (const char* label :
       {"main", "meeting-", "meeting-64f0c2", "window-1700000000000-ab12", "a/b:c_d", "X9"}) {
    EXPECT_TRUE(is_valid_label(label)) << label;
  }
}

TEST(Labels, RefusesEmptySpacesDotsAndOtherMarks) {
  for (const char* label : {"", "has space", "dot.ted", "semi;colon", "über", "tab\t", "a\nb",
                            "quote\"", "back\\slash"}) {
    EXPECT_FALSE(is_valid_label(label)) << label;
  }
}

TEST(Labels, NewWindowRefusedWithTheExactTexts) {
  const std::vector<std::string> windows = {"main"};
  const std::vector<std::string> webviews = {"main", "side"};
  struct Case {
    const char* window;
    const char* webview;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"meeting-1", "meeting-1", nullptr},
      {"main", "other", "a window with label `main` already exists"},
      {"second", "side", "a webview with label `side` already exists"},
      {"bad label", "bad label",
       "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`."},
      {"ok", "bad.webview",
       "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`."},
  };
  for (const auto& c : cases) {
    const auto checked = check_new_labels(c.window, c.webview, windows, webviews);
    if (!c.error) {
      EXPECT_TRUE(checked.ok()) << c.window;
    } else {
      ASSERT_FALSE(checked.ok()) << c.window;
      EXPECT_EQ(checked.error().message, c.error);
    }
  }
}

}  // namespace
}  // namespace tessaloom::platform
