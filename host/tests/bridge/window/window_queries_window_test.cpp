// The window and webview queries in real WebKitGTK windows, asked by a page through
// `__HOST_INTERNALS__.invoke`. Needs a display: CTest runs it through
// scripts/with-display.sh. Under a bare Xvfb it starts openbox (when installed) so that
// maximizing and focusing have a window manager to go through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "../../app/child_process.h"
#include "window_harness.h"

namespace tessaloom::bridge::window_test {
namespace {

namespace fs = std::filesystem;

// The only page served, at /index.html. Both the main window and window-1 load it, and the tests
// only need it to finish loading.
constexpr const char* kPage = R"html(<!doctype html>
<html><head><title>Queries</title></head><body>queries</body></html>)html";

// Everything is shared across the suite: one host, one window manager and one main window. Each
// test must leave the main window unmaximized with devtools closed, and must close any window it
// opens, because later tests compare against the main window's state and the full webview list.
class WindowQueriesWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps concurrent runs apart. remove_all clears anything left by an earlier
    // run that had the same id.
    home_ = fs::temp_directory_path() / ("tessaloom-window-queries-" + std::to_string(getpid()));
    fs::remove_all(home_);
    // This must happen before the host starts, so that WebKit's website data and caches are
    // created under home_.
    use_private_data_dirs(home_);
    // Openbox runs the start-up command once it manages the display; it refuses to start
    // where another window manager already does.
    window_manager_ = std::make_unique<tessaloom::testing::ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"});
    // When openbox is not installed or refuses to start, this stays false and the maximize test
    // skips instead of failing.
    has_window_manager_ = window_manager_->started();
    // Waits up to ten seconds for the echoed "ready" line, which openbox prints only once it
    // manages the display.
    if (has_window_manager_) window_manager_->read_line(std::chrono::seconds(10));

    // Any path other than /index.html on the app scheme answers 404.
    auto started = start_host(pages({{"/index.html", kPage}}));
    // On failure, the streamed failure line says why the host did not start.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<app::Host>>(started))
        << app::failure_line(std::get<app::StartupFailure>(started));
    host_ = std::move(std::get<std::unique_ptr<app::Host>>(started));
    // open_window returns null both when creation fails and when the page never finishes loading.
    main_ = open_window(*host_, "main", "app://localhost/index.html");
    ASSERT_NE(main_, nullptr);
  }

  // The host goes first, so its windows close while the window manager still runs. The data
  // directory is removed only after both are gone.
  static void TearDownTestSuite() {
    host_.reset();
    window_manager_.reset();
    fs::remove_all(home_);
  }

  // The page in the main window asks about the window `label`.
  static json ask(const std::string& command, json args = json::object()) {
    // Queries default to the main window, so callers pass a label only to ask about another
    // window.
    if (!args.contains("label")) args["label"] = "main";
    // The query goes through the main window's page and bridge, so the permission set for that
    // page applies, as it would in the product.
    const json answer = invoke(main_->webview(), command, args);
    // A rejected query records a non-fatal failure naming the command, and the caller gets null.
    EXPECT_TRUE(answer.contains("value")) << command << ": " << answer.dump();
    return answer.value("value", json());
  }

  // Asks until the answer is `expected` or the time-out passes; the last answer.
  static json ask_until(const std::string& command, const json& args, const json& expected) {
    json last;
    // Maximizing and focusing go through the window manager and arrive later, so the query is
    // repeated. Returning the last answer lets a failing EXPECT show what was actually seen.
    spin_until(
        [&] {
          last = ask(command, args);
          return last == expected;
        },
        std::chrono::seconds(10));
    return last;
  }

  static platform::Window* open_from_page(const std::string& command, const json& options) {
    // The page creates the window through the bridge, so the call is checked against its
    // permissions. A resolved null means it was created.
    const json answer = invoke(main_->webview(), command, {{"options", options}});
    EXPECT_EQ(answer, (json{{"value", nullptr}})) << command;
    // The new window is looked up by its label; the result is null if creation did not happen.
    return host_->shell().find_window(options.at("label").get<std::string>());
  }

  // Per-process directory that holds the XDG data and cache directories.
  static inline fs::path home_;
  static inline std::unique_ptr<tessaloom::testing::ChildProcess> window_manager_;
  static inline bool has_window_manager_ = false;
  static inline std::unique_ptr<app::Host> host_;
  // Owned by host_'s shell, and valid while the host lives and the window stays open.
  static inline platform::Window* main_ = nullptr;
};

TEST_F(WindowQueriesWindowTest, SizesArePhysicalAndAgreeWithThePage) {
  const json scale = ask("plugin:window|scale_factor");
  ASSERT_TRUE(scale.is_number());
  const json page = evaluate(main_->webview(), "[innerWidth, innerHeight, devicePixelRatio]");
  const double factor = scale.get<double>();
  // The bridge's scale factor must equal devicePixelRatio, or the conversion below would compare
  // different units.
  EXPECT_EQ(page[2].get<double>(), factor);
  const json inner = ask("plugin:window|inner_size");
  // Physical size is CSS size times the factor, rounded. For example, 800x600 at a factor of 2
  // expects 1600x1200.
  EXPECT_EQ(inner, (json{{"width", std::lround(page[0].get<double>() * factor)},
                         {"height", std::lround(page[1].get<double>() * factor)}}));
  // The webview fills the window's content area exactly: the same size, at offset zero.
  EXPECT_EQ(ask("plugin:webview|webview_size"), inner);
  EXPECT_EQ(ask("plugin:webview|webview_position"), (json{{"x", 0}, {"y", 0}}));

  // The outer box holds the page and the menu bar above it.
  const json outer = ask("plugin:window|outer_size");
  const json inner_at = ask("plugin:window|inner_position");
  const json outer_at = ask("plugin:window|outer_position");
  EXPECT_GE(outer["width"], inner["width"]);
  EXPECT_GT(outer["height"], inner["height"]);
  EXPECT_GE(inner_at["x"], outer_at["x"]);
  EXPECT_GT(inner_at["y"], outer_at["y"]);
  // The inner box's bottom edge may not pass the outer box's.
  EXPECT_LE(inner_at["y"].get<int>() + inner["height"].get<int>(),
            outer_at["y"].get<int>() + outer["height"].get<int>());

  const json theme = ask("plugin:window|theme");
  EXPECT_TRUE(theme == "light" || theme == "dark") << theme;
  const json cursor = ask("plugin:window|cursor_position");
  EXPECT_TRUE(cursor["x"].is_number() && cursor["y"].is_number()) << cursor;
}

TEST_F(WindowQueriesWindowTest, MonitorsDescribeTheScreenThePageSees) {
  // The screen size converted to physical pixels, the same unit the monitor queries answer in.
  const json screen = evaluate(main_->webview(),
                               "[Math.round(screen.width * devicePixelRatio), "
                               "Math.round(screen.height * devicePixelRatio)]");
  const json monitors = ask("plugin:window|available_monitors");
  ASSERT_TRUE(monitors.is_array() && !monitors.empty()) << monitors;
  const json current = ask("plugin:window|current_monitor");
  ASSERT_TRUE(current.is_object()) << current;
  // The monitor the window is on must have the size of the screen the page reports.
  EXPECT_EQ(current["size"], (json{{"width", screen[0]}, {"height", screen[1]}}));
  // The comparison uses the whole object, so every field of current must match an entry in the
  // list.
  EXPECT_NE(std::find(monitors.begin(), monitors.end(), current), monitors.end());
  for (const char* key : {"name", "size", "position", "scaleFactor", "workArea"}) {
    EXPECT_TRUE(current.contains(key)) << key;
  }
  const json primary = ask("plugin:window|primary_monitor");
  // Null is accepted for the primary monitor; any other answer must be one of the listed monitors.
  EXPECT_TRUE(primary.is_null() ||
              std::find(monitors.begin(), monitors.end(), primary) != monitors.end());
  // A monitor's own top-left corner must map back to that same monitor.
  EXPECT_EQ(
      ask("plugin:window|monitor_from_point",
          {{"label", "main"}, {"x", current["position"]["x"]}, {"y", current["position"]["y"]}}),
      current);
  // A point far from every screen resolves to null rather than being rejected.
  EXPECT_EQ(
      ask("plugin:window|monitor_from_point", {{"label", "main"}, {"x", -100000}, {"y", -100000}}),
      nullptr);
}

TEST_F(WindowQueriesWindowTest, ToggleMaximizeMaximizesAndRestores) {
  // Without a window manager, maximize requests go unanswered, so there is nothing to check.
  if (!has_window_manager_) GTEST_SKIP() << "no window manager: install openbox";
  const json before = ask("plugin:window|outer_size");
  // Relies on no earlier test having left the main window maximized.
  ASSERT_EQ(ask("plugin:window|is_maximized"), false);
  EXPECT_EQ(ask("plugin:window|internal_toggle_maximize"), nullptr);
  EXPECT_EQ(ask_until("plugin:window|is_maximized", {{"label", "main"}}, true), true);
  // A maximized window must come out wider than the window was before.
  EXPECT_GT(ask("plugin:window|outer_size")["width"], before["width"]);
  EXPECT_EQ(ask("plugin:window|internal_toggle_maximize"), nullptr);
  EXPECT_EQ(ask_until("plugin:window|is_maximized", {{"label", "main"}}, false), false);
  // The restored size can arrive after the state flips back, so this also waits for the old size.
  EXPECT_EQ(ask_until("plugin:window|outer_size", {{"label", "main"}}, before), before);
}

TEST_F(WindowQueriesWindowTest, CreateOpensABlankWindowThatSetFocusFocuses) {
  platform::Window* blank =
      open_from_page("plugin:window|create", {{"label", "meeting-blank"}, {"focus", false}});
  ASSERT_NE(blank, nullptr);
  // With no url given, the new window shows about:blank.
  EXPECT_EQ(blank->webview().url(), "about:blank");
  // 800x600 is the created-window default size.
  EXPECT_EQ(ask("plugin:window|inner_size", {{"label", "meeting-blank"}}),
            (json{{"width", 800}, {"height", 600}}));
  // A resolved null only acknowledges the request. The focus itself arrives later, hence ask_until
  // below.
  EXPECT_EQ(invoke(main_->webview(), "plugin:window|set_focus", {{"label", "meeting-blank"}}),
            (json{{"value", nullptr}}));
  EXPECT_EQ(ask_until("plugin:window|is_focused", {{"label", "meeting-blank"}}, true), true);
  // Focus has left the main window.
  EXPECT_EQ(ask("plugin:window|is_focused"), false);
  const json webviews = ask("plugin:webview|get_all_webviews");
  // Exactly two entries in creation order, which holds only if earlier tests closed their windows.
  EXPECT_EQ(webviews, (json{{{"label", "main"}, {"windowLabel", "main"}},
                            {{"label", "meeting-blank"}, {"windowLabel", "meeting-blank"}}}));
  blank->close();
  // Waits until the shell has dropped the window, so later tests see only the main window.
  spin_until([] { return host_->shell().find_window("meeting-blank") == nullptr; });
}

// The inspector opens docked in the window, so the page's own height shows it.
TEST_F(WindowQueriesWindowTest, ToggleDevtoolsOpensAndClosesTheInspector) {
  // innerHeight is in CSS pixels, which is enough to compare before and after.
  const auto height = [] { return evaluate(main_->webview(), "innerHeight").get<int>(); };
  const int before = height();
  EXPECT_EQ(ask("plugin:webview|internal_toggle_devtools"), nullptr);
  // A docked inspector takes space from the page, so its height must shrink.
  EXPECT_TRUE(spin_until([&] { return height() < before; }, std::chrono::seconds(10)));
  EXPECT_EQ(ask("plugin:webview|internal_toggle_devtools"), nullptr);
  // Closing the inspector must give back exactly the old height.
  EXPECT_TRUE(spin_until([&] { return height() == before; }, std::chrono::seconds(10)));
}

TEST_F(WindowQueriesWindowTest, PageInAnUnlistedWindowIsRefusedEveryQuery) {
  // Created by the main window's page; "/index.html" resolves onto the app scheme.
  platform::Window* other = open_from_page("plugin:webview|create_webview_window",
                                           {{"label", "window-1"}, {"url", "/index.html"}});
  ASSERT_NE(other, nullptr);
  // Waits for the page to load so the invokes below run in it rather than in about:blank.
  ASSERT_TRUE(wait_loaded(*other));
  for (const char* command :
       {"plugin:window|inner_size", "plugin:window|available_monitors", "plugin:window|create",
        "plugin:webview|get_all_webviews", "plugin:webview|internal_toggle_devtools"}) {
    // Every command is refused with the same text naming it, even create and the devtools toggle.
    // The main window's page is allowed all of these.
    EXPECT_EQ(invoke(other->webview(), command, {{"label", "window-1"}}),
              (json{{"error", std::string("Command ") + command + " not allowed by ACL"}}));
  }
  other->close();
  // Closing and waiting keep the shared webview list down to the main window for later tests.
  spin_until([] { return host_->shell().find_window("window-1") == nullptr; });
}

}  // namespace
}  // namespace tessaloom::bridge::window_test
