/*
 * Unit tests for reading window options. Each test goes through read, which wraps JSON args in a
 * create_webview_window call and reads them against created_window_defaults of a fixed main
 * window. The test then checks either the resulting WindowSetup or the exact error text. They
 * cover what left-out settings default to, how given settings are applied, how a url resolves
 * against the app scheme, the label character rule, and type and range errors that name the
 * offending setting.
 */
#include "bridge/window_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

// The exact message for every label that breaks the rule, whatever character breaks it.
constexpr const char* kLabelRule =
    "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`.";

// The defaults below keep this window's url but not its 1600x900 size or its title.
platform::WindowSetup main_window() {
  platform::WindowSetup setup;
  setup.label = "main";
  setup.title = "Tessaloom";
  setup.url = "https://app.workspace.example/";
  setup.inner_size = {1600, 900};
  return setup;
}

// The call name appears in every argument error's prefix, as `create_webview_window`.
Result<platform::WindowSetup> read(const json& args) {
  Call call;
  call.name = "create_webview_window";
  call.args = args;
  return read_window_options(Arguments(call), created_window_defaults(main_window()));
}

TEST(WindowOptions, LeftOutSettingsTakeTheCreatedWindowDefaults) {
  const auto setup = read({{"options", {{"label", "meeting-1"}}}});
  ASSERT_TRUE(setup) << setup.error().message;
  EXPECT_EQ(setup->label, "meeting-1");
  EXPECT_EQ(setup->webview_label, "meeting-1");
  // 800x600 is the created-window default, not the main window's 1600x900.
  EXPECT_EQ(setup->inner_size, (platform::Size{800, 600}));
  EXPECT_EQ(setup->title, "Untitled");
  // The url is the one setting taken over from the main window.
  EXPECT_EQ(setup->url, "https://app.workspace.example/");
  EXPECT_FALSE(setup->position);
  EXPECT_TRUE(setup->visible && setup->focus && setup->resizable && setup->decorations);
  EXPECT_FALSE(setup->zoom_hotkeys_enabled || setup->incognito || setup->always_on_top);
}

TEST(WindowOptions, GivenSettingsAreApplied) {
  const auto setup = read({{"options",
                            {{"label", "meeting-1"},
                             {"title", "Standup"},
                             {"width", 1024},
                             {"height", 700.4},
                             {"x", -20},
                             {"y", 40},
                             {"center", true},
                             {"resizable", false},
                             {"alwaysOnTop", true},
                             {"zoomHotkeysEnabled", true},
                             {"userAgent", "UA"},
                             {"minWidth", 300},
                             {"titleBarStyle", "overlay"}}}});
  ASSERT_TRUE(setup) << setup.error().message;
  EXPECT_EQ(setup->title, "Standup");
  // A fractional 700.4 height comes out as the whole number 700.
  EXPECT_EQ(setup->inner_size, (platform::Size{1024, 700}));
  ASSERT_TRUE(setup->position);
  EXPECT_EQ(setup->position->x, -20);
  EXPECT_EQ(setup->position->y, 40);
  EXPECT_TRUE(setup->center);
  EXPECT_FALSE(setup->resizable);
  EXPECT_TRUE(setup->always_on_top);
  EXPECT_TRUE(setup->zoom_hotkeys_enabled);
  // minWidth and titleBarStyle are accepted without error, though nothing here checks their
  // effect.
  EXPECT_EQ(setup->user_agent, "UA");
}

TEST(WindowOptions, UrlIsAbsoluteOrAnAppSchemePath) {
  const struct {
    const char* given;
    const char* loaded;
  } cases[] = {
      {"https://app.workspace.example/meeting/1?x=1#y",
       "https://app.workspace.example/meeting/1?x=1#y"},
      {"http://localhost:8080/", "http://localhost:8080/"},
      {"app://localhost/index.html", "app://localhost/index.html"},
      {"about:blank", "about:blank"},
      {"meeting/65f1", "app://localhost/meeting/65f1"},
      {"/meeting/65f1?x=1", "app://localhost/meeting/65f1?x=1"},
      {"index.html", "app://localhost/index.html"},
      {"", "app://localhost/"},
      {"//evil.example/x", "app://localhost//evil.example/x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve_window_url(c.given), c.loaded) << c.given;
    // The full option reader must resolve the url the same way as resolve_window_url.
    const auto setup = read({{"options", {{"label", "w"}, {"url", c.given}}}});
    ASSERT_TRUE(setup) << c.given;
    EXPECT_EQ(setup->url, c.loaded) << c.given;
  }
}

TEST(WindowOptions, BadLabelIsRefusedWithTheLabelRule) {
  // Empty, a space, a dot, a trailing newline, a non-ASCII letter, a backslash and angle brackets
  // each fall outside the rule.
  for (const char* label : {"", "meeting 1", "meeting.1", "meeting-1\n", "mé", "a\\b", "<main>"}) {
    const auto setup = read({{"options", {{"label", label}}}});
    ASSERT_FALSE(setup) << label;
    EXPECT_EQ(setup.error().message, kLabelRule) << label;
  }
  // The explicit length 6 keeps the embedded NUL and the "x" after it, so the check has to cover
  // all six bytes, not stop at "main".
  const auto nul = read({{"options", {{"label", std::string("main\0x", 6)}}}});
  ASSERT_FALSE(nul);
  EXPECT_EQ(nul.error().message, kLabelRule);
  // Every allowed kind of character in one label: letters of both cases, digits, `-`, `_`, `/` and
  // `:`.
  EXPECT_TRUE(read({{"options", {{"label", "a-Z_0/9:x"}}}}));
}

TEST(WindowOptions, WrongTypesAndRangesNameTheSetting) {
  // Each message starts by naming the `options` argument and the command, then gives the specific
  // rule.
  const std::string prefix = "invalid args `options` for command `create_webview_window`: ";
  const struct {
    json args;
    std::string text;
  } cases[] = {
      {json::object(), prefix + "missing required key options"},
      {{{"options", "meeting-1"}}, prefix + "expected an object"},
      {{{"options", json::object()}}, prefix + "missing required key label"},
      {{{"options", {{"label", 5}}}}, prefix + "`label` must be a text"},
      {{{"options", {{"label", "w"}, {"width", "800"}}}},
       prefix + "`width` must be a number from 1 to 100000"},
      {{{"options", {{"label", "w"}, {"width", 0}}}},
       prefix + "`width` must be a number from 1 to 100000"},
      {{{"options", {{"label", "w"}, {"height", 1e300}}}},
       prefix + "`height` must be a number from 1 to 100000"},
      {{{"options", {{"label", "w"}, {"x", -1e12}}}},
       prefix + "`x` must be a number from -100000 to 100000"},
      {{{"options", {{"label", "w"}, {"visible", "yes"}}}},
       prefix + "`visible` must be true or false"},
      {{{"options", {{"label", "w"}, {"url", 1}}}}, prefix + "`url` must be a text"},
  };
  // Width and height share the range 1 to 100000, and x the range -100000 to 100000. A string
  // "800", zero, 1e300 and -1e12 are all refused with the same range text as a wrong type.
  for (const auto& c : cases) {
    const auto setup = read(c.args);
    ASSERT_FALSE(setup) << c.args;
    EXPECT_EQ(setup.error().message, c.text) << c.args;
  }
}

}  // namespace
}  // namespace tessaloom::bridge
