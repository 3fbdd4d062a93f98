// The window and webview queries, "window|create" and the monitor rules on the headless
// shell, through the whole bridge.
#include "bridge/window_queries.h"

#include <gtest/gtest.h>

#include "bridge/webview_queries.h"
#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;
using platform::Monitor;
using platform::Rect;

// Window queries that the label check covers. monitor_from_point is checked separately because it
// also reads x and y.
const char* const kWindowQueries[] = {
    "title",
    "inner_size",
    "outer_size",
    "inner_position",
    "outer_position",
    "scale_factor",
    "theme",
    "is_visible",
    "is_maximized",
    "is_minimized",
    "is_fullscreen",
    "is_focused",
    "is_decorated",
    "is_resizable",
    "is_maximizable",
    "is_minimizable",
    "is_closable",
    "is_enabled",
    "is_always_on_top",
    "internal_toggle_maximize",
    "current_monitor",
    "primary_monitor",
    "available_monitors",
    "cursor_position",
};
// These queries report an unknown label with kWebviewNotFound rather than kWindowNotFound.
const char* const kWebviewQueries[] = {"webview_position", "webview_size",
                                       "internal_toggle_devtools"};

// The fixture's host with the window and webview queries registered too.
struct QueryHost : Fixture {
  // Builds a command table with the window and webview groups. It registers the create commands,
  // which get empty webview content and defaults taken from a main window at the service url, then
  // the window and webview queries. It then replaces the fixture's bridge with one that uses the
  // product permission set.
  QueryHost() {
    CommandTable table;
    for (const char* group : {"window", "webview"}) table.add_group(group);
    platform::WindowSetup main;
    main.url = "https://app.workspace.example/";
    add_window_commands(
        table, {shell, [](const platform::WindowSetup&) { return platform::WebviewContent{}; },
                created_window_defaults(main)});
    add_window_queries(table, shell);
    add_webview_queries(table, shell);
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors);
  }

  // Sends the command as a page would, through the whole bridge and its permission check.
  Answer ask(const std::string& command, const json& args = json::object()) {
    return call(envelope(command, args));
  }
  // Returns the parsed value of a single resolved answer. Any other outcome records a failure and
  // returns null.
  json value(const std::string& command, const json& args = json::object()) {
    const auto answer = ask(command, args);
    // There must be exactly one answer, and it must be a success, before its text is parsed.
    if (answer.count != 1 || !*answer.last) {
      ADD_FAILURE() << command << " did not resolve";
      return nullptr;
    }
    return json::parse(answer.last->value());
  }
};

// The headless shell's one monitor as the queries describe it. The work area is shorter by 40
// logical pixels times the scale: at scale 2 a height of 2160 leaves 2080.
json monitor(int width, int height, double scale) {
  return {{"name", "Headless"},
          {"size", {{"width", width}, {"height", height}}},
          {"position", {{"x", 0}, {"y", 0}}},
          {"scaleFactor", scale},
          {"workArea",
           {{"position", {{"x", 0}, {"y", 0}}},
            {"size", {{"width", width}, {"height", height - static_cast<int>(40 * scale)}}}}}};
}

TEST(WindowQueries, SizesPositionsMonitorsAndPointerAreInPhysicalPixels) {
  QueryHost host;
  // Scale 2 doubles every logical size and position in the answers below.
  host.shell.set_scale_factor(2);
  // Logical (5, 7) is expected back as physical (10, 14).
  host.shell.set_cursor_position(platform::Position{5, 7});
  // Logical position (10, 20) is expected as physical (20, 40). The default 800x600 becomes a
  // 1600x1200 webview.
  expect_resolved(host.ask("plugin:webview|create_webview_window",
                           {{"options", {{"label", "meeting-1"}, {"x", 10}, {"y", 20}}}}),
                  nullptr, "create");
  // 3840x2160 is the physical size at scale 2. The main window's 3200x1800 is 1600x900 doubled.
  const json screen = monitor(3840, 2160, 2);
  const struct {
    const char* command;
    json args;
    json value;
  } cases[] = {
      {"plugin:window|scale_factor", {{"label", "main"}}, 2.0},
      {"plugin:window|inner_size", {{"label", "main"}}, {{"width", 3200}, {"height", 1800}}},
      {"plugin:window|outer_size", {{"label", "main"}}, {{"width", 3200}, {"height", 1800}}},
      {"plugin:window|inner_position", {{"label", "meeting-1"}}, {{"x", 20}, {"y", 40}}},
      {"plugin:window|outer_position", {{"label", "meeting-1"}}, {{"x", 20}, {"y", 40}}},
      {"plugin:webview|webview_size",
       {{"label", "meeting-1"}},
       {{"width", 1600}, {"height", 1200}}},
      {"plugin:webview|webview_position", {{"label", "meeting-1"}}, {{"x", 0}, {"y", 0}}},
      {"plugin:window|cursor_position", {{"label", "main"}}, {{"x", 10}, {"y", 14}}},
      {"plugin:window|available_monitors", {{"label", "main"}}, json::array({screen})},
      {"plugin:window|primary_monitor", {{"label", "main"}}, screen},
      {"plugin:window|current_monitor", {{"label", "meeting-1"}}, screen},
      // The point is physical: (3839, 2159) is the monitor's last pixel at scale 2.
      {"plugin:window|monitor_from_point", {{"label", "main"}, {"x", 3839}, {"y", 2159}}, screen},
      {"plugin:window|monitor_from_point", {{"label", "main"}, {"x", 3840}, {"y", 0}}, nullptr},
      {"plugin:window|theme", {{"label", "main"}}, nullptr},
      {"plugin:webview|get_all_webviews",
       {},
       {{{"label", "main"}, {"windowLabel", "main"}},
        {{"label", "meeting-1"}, {"windowLabel", "meeting-1"}}}},
  };
  // 3840 is one past the last column, so that point has no monitor. With no theme set on the
  // shell, the theme is null.
  for (const auto& c : cases) expect_resolved(host.ask(c.command, c.args), c.value, c.command);

  // Themes are answered as lower-case text.
  host.shell.set_theme(platform::Theme::Dark);
  EXPECT_EQ(host.value("plugin:window|theme", {{"label", "main"}}), "dark");
  host.shell.set_theme(platform::Theme::Light);
  EXPECT_EQ(host.value("plugin:window|theme", {{"label", "main"}}), "light");
  host.shell.set_cursor_position(std::nullopt);
  // With no pointer position, the query is rejected rather than resolved to null.
  expect_rejected(host.ask("plugin:window|cursor_position", {{"label", "main"}}), kNoPointer,
                  "no pointer");
}

TEST(WindowQueries, StateQueriesFollowTheSettingsTheWindowWasMadeWith) {
  QueryHost host;
  // meeting-2 flips every setting whose default the main window keeps.
  expect_resolved(host.ask("plugin:webview|create_webview_window", {{"options",
                                                                     {{"label", "meeting-2"},
                                                                      {"focus", false},
                                                                      {"resizable", false},
                                                                      {"maximizable", false},
                                                                      {"minimizable", false},
                                                                      {"closable", false},
                                                                      {"decorations", false},
                                                                      {"alwaysOnTop", true},
                                                                      {"fullscreen", true}}}}),
                  nullptr, "create");
  // Each row gives the expected answer for main and for meeting-2. is_enabled and is_visible hold
  // for both, since those settings were not changed.
  const struct {
    const char* query;
    bool main;
    bool other;
  } cases[] = {
      {"is_maximized", false, false},    {"is_minimized", false, false},
      {"is_fullscreen", false, true},    {"is_focused", true, false},
      {"is_decorated", true, false},     {"is_resizable", true, false},
      {"is_maximizable", true, false},   {"is_minimizable", true, false},
      {"is_closable", true, false},      {"is_enabled", true, true},
      {"is_always_on_top", false, true}, {"is_visible", true, true},
  };
  for (const auto& c : cases) {
    const std::string command = std::string("plugin:window|") + c.query;
    EXPECT_EQ(host.value(command, {{"label", "main"}}), c.main) << c.query << " of main";
    EXPECT_EQ(host.value(command, {{"label", "meeting-2"}}), c.other) << c.query;
  }
  // After set_focus, exactly one of the two windows reports focus.
  expect_resolved(host.ask("plugin:window|set_focus", {{"label", "meeting-2"}}), nullptr, "focus");
  EXPECT_EQ(host.value("plugin:window|is_focused", {{"label", "meeting-2"}}), true);
  EXPECT_EQ(host.value("plugin:window|is_focused", {{"label", "main"}}), false);
}

TEST(WindowQueries, ToggleMaximizeFlipsAMaximizableWindowOnly) {
  QueryHost host;
  expect_resolved(host.ask("plugin:webview|create_webview_window",
                           {{"options", {{"label", "meeting-3"}, {"maximizable", false}}}}),
                  nullptr, "create");
  // The first toggle maximizes the window and the second restores it.
  for (const bool expected : {true, false}) {
    expect_resolved(host.ask("plugin:window|internal_toggle_maximize", {{"label", "main"}}),
                    nullptr, "toggle");
    EXPECT_EQ(host.value("plugin:window|is_maximized", {{"label", "main"}}), expected);
  }
  // A window made with maximizable false ignores the toggle, yet the call still resolves to null.
  expect_resolved(host.ask("plugin:window|internal_toggle_maximize", {{"label", "meeting-3"}}),
                  nullptr, "toggle");
  EXPECT_EQ(host.value("plugin:window|is_maximized", {{"label", "meeting-3"}}), false);
}

TEST(WindowQueries, EveryQueryRejectsAMissingLabelAndAClosedWindow) {
  QueryHost host;
  // missing is the not-found text that the window or webview group uses for an unknown label.
  const auto check = [&host](const std::string& group, const char* name, const char* missing) {
    const std::string command = "plugin:" + group + "|" + name;
    // With no arguments at all, the label is reported missing before anything else is checked.
    expect_rejected(
        host.ask(command),
        std::string("invalid args `label` for command `") + name + "`: missing required key label",
        command);
    // A label of the wrong type is refused before any lookup happens.
    expect_rejected(host.ask(command, {{"label", 7}}),
                    std::string("invalid args `label` for command `") + name + "`: expected a text",
                    command);
    // x and y are given, so monitor_from_point fails on the label lookup and not on its
    // coordinates.
    expect_rejected(host.ask(command, {{"label", "nowhere"}, {"x", 0}, {"y", 0}}), missing,
                    command);
  };
  for (const char* name : kWindowQueries) check("window", name, kWindowNotFound);
  check("window", "monitor_from_point", kWindowNotFound);
  for (const char* name : kWebviewQueries) check("webview", name, kWebviewNotFound);
}

TEST(WindowQueries, MonitorFromPointRejectsBadCoordinates) {
  QueryHost host;
  const struct {
    json args;
    const char* text;
  } cases[] = {
      {{{"label", "main"}, {"y", 0}},
       "invalid args `x` for command `monitor_from_point`: missing required key x"},
      {{{"label", "main"}, {"x", 0}},
       "invalid args `y` for command `monitor_from_point`: missing required key y"},
      {{{"label", "main"}, {"x", "0"}, {"y", 0}},
       "invalid args `x` for command `monitor_from_point`: expected a number of pixels"},
      {{{"label", "main"}, {"x", 0}, {"y", 1e300}},
       "invalid args `y` for command `monitor_from_point`: expected a number of pixels"},
  };
  // Each case reports the missing or bad coordinate by name. 1e300 is out of range as a pixel
  // count, even though it is a number.
  for (const auto& c : cases) {
    expect_rejected(host.ask("plugin:window|monitor_from_point", c.args), c.text, c.args.dump());
  }
}

TEST(WindowQueries, CreateOpensAWindowWithABlankWebviewUnlessGivenAUrl) {
  QueryHost host;
  // With only a label, create gives an about:blank webview, the placeholder title and the 800x600
  // default size.
  expect_resolved(host.ask("plugin:window|create", {{"options", {{"label", "meeting-4"}}}}),
                  nullptr, "create");
  auto* blank = host.shell.window("meeting-4");
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->headless_webview().url(), "about:blank");
  EXPECT_EQ(blank->title(), kPlaceholderTitle);
  EXPECT_EQ(blank->inner_size(), (platform::Size{800, 600}));

  // A relative url resolves onto the app scheme, the same way it does for create_webview_window.
  expect_resolved(host.ask("plugin:window|create",
                           {{"options", {{"label", "meeting-5"}, {"url", "meeting/5"}}}}),
                  nullptr, "create with url");
  EXPECT_EQ(host.shell.window("meeting-5")->headless_webview().url(), "app://localhost/meeting/5");

  // A taken label, a label that breaks the character rule, and a missing label each give their own
  // message.
  const struct {
    json options;
    const char* text;
  } refusals[] = {
      {{{"label", "meeting-4"}}, "a window with label `meeting-4` already exists"},
      {{{"label", "bad label"}},
       "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`."},
      {{{"title", "x"}}, "invalid args `options` for command `create`: missing required key label"},
  };
  for (const auto& r : refusals) {
    expect_rejected(host.ask("plugin:window|create", {{"options", r.options}}), r.text,
                    r.options.dump());
  }
}

TEST(WindowQueries, CreateWebviewIsNotImplementedAndDevtoolsToggle) {
  QueryHost host;
  // create_webview is not registered, so the bridge answers that the command was not found.
  expect_rejected(
      host.ask("plugin:webview|create_webview", {{"label", "second"}, {"windowLabel", "main"}}),
      "command create_webview not found", "create_webview");
  const auto& webview = host.shell.window("main")->headless_webview();
  // Each toggle flips the inspector: first it opens, then it closes.
  for (const bool open : {true, false}) {
    expect_resolved(host.ask("plugin:webview|internal_toggle_devtools", {{"label", "main"}}),
                    nullptr, "devtools");
    EXPECT_EQ(webview.devtools_open(), open);
  }
}

TEST(MonitorRules, TheWindowBelongsToTheMonitorHoldingMostOfIt) {
  // The left monitor is 1000 logical pixels wide at scale 1. The right one starts at logical x
  // 1000 at scale 2.
  const Monitor left{"left", Rect{{0, 0}, {1000, 800}}, Rect{{0, 0}, {1000, 760}}, 1, true};
  const Monitor right{"right", Rect{{1000, 0}, {1000, 800}}, Rect{{1000, 0}, {1000, 800}}, 2,
                      false};
  const std::vector<Monitor> monitors{left, right};
  // The holder is the monitor that covers the largest part of the window; it is none when no
  // monitor overlaps the window.
  const struct {
    Rect window;
    const char* holder;  // null: none
  } cases[] = {
      {{{100, 100}, {400, 300}}, "left"},
      {{{700, 100}, {400, 300}}, "left"},   // 300 px on the left, 100 on the right
      {{{900, 100}, {400, 300}}, "right"},  // 100 px on the left, 300 on the right
      {{{-500, 0}, {400, 300}}, nullptr},   // off every screen
      {{{2000, 0}, {10, 10}}, nullptr},     // touching the right edge only
  };
  for (const auto& c : cases) {
    const auto found = monitor_holding(monitors, c.window);
    // Names are compared, with "none" standing for no holder, so a failure shows which monitor was
    // picked.
    EXPECT_EQ(found ? *found->name : "none", c.holder ? c.holder : "none") << c.window.position.x;
  }
  // Points are physical: the right monitor (scale 2) spans x 2000 to 3999.
  EXPECT_EQ(monitor_at(monitors, {999, 0})->name, "left");
  // Physical x 1500 falls between the left monitor's last pixel at 999 and the right monitor's
  // first at 2000.
  EXPECT_FALSE(monitor_at(monitors, {1500, 0}));
  EXPECT_EQ(monitor_at(monitors, {2000, 1599})->name, "right");
  // 4000 is one past the right monitor's last physical column, 3999.
  EXPECT_FALSE(monitor_at(monitors, {4000, 0}));
}

}  // namespace
}  // namespace tessaloom::bridge
