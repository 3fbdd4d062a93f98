/*
 * Drives Bridge::dispatch end to end on the headless shell through the shared Fixture. A call must
 * carry the invoke key, pass the ACL for its window and page URL, and name a registered command
 * with well-formed args before that command runs. Replies come through the reply callback only
 * once shell.run_pending runs the queued work. That delay is what lets tests see two creates of
 * one label resolved in order, and a queued call answered when the fixture is destroyed.
 */
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;
using namespace test_support;

// A call without the right key is neither resolved nor rejected. The reply's discard hook runs
// once, and one log line names the window and the page's origin.
TEST(Bridge, CallWithoutTheRightKeyIsDroppedUnansweredAndLogged) {
  Fixture host;
  json wrong = host.envelope("plugin:window|show", {{"label", "main"}});
  wrong["invokeKey"] = std::string(64, '0');
  json missing = wrong;
  // The same envelope with the key removed covers the missing-key row.
  missing.erase("invokeKey");
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"wrong key", wrong.dump()},
      {"missing key", missing.dump()},
      {"not json", "plugin:window|show"},
      {"malformed but wrong key", R"({"command":3,"invokeKey":"00"})"},
  };
  for (const auto& c : cases) {
    // Clears the error stream so each row's log line is checked on its own.
    host.errors.str("");
    int answers = 0;
    int discarded = 0;
    const auto delivery =
        host.bridge->dispatch({c.body, kServicePage, "main", "main"},
                              platform::MessageReply([&answers](Result<std::string>) { ++answers; },
                                                     [&discarded] { ++discarded; }));
    host.shell.run_pending();
    EXPECT_EQ(delivery, Bridge::Delivery::Dropped) << c.name;
    // Neither answered nor rejected as dropped: the transport is told to keep it unanswered.
    EXPECT_EQ(answers, 0) << c.name;
    EXPECT_EQ(discarded, 1) << c.name;
    // Only the origin of kServicePage is logged; its path, query and fragment are cut.
    EXPECT_EQ(host.errors.str(),
              "bridge: dropped a call without the invoke key from window `main` at "
              "https://app.workspace.example\n")
        << c.name;
    // The generated key must never appear in the log.
    EXPECT_EQ(host.errors.str().find(host.bridge->key().text()), std::string::npos) << c.name;
  }
}

// Each row is refused with the same ACL text naming the command. The cause may be the window
// label, the page's host or scheme, or the command itself. A group that was never registered is
// also an ACL refusal rather than not-found.
TEST(Bridge, RefusedPagesAndCommandsGetTheAclText) {
  Fixture host;
  const struct {
    const char* name;
    const char* command;
    const char* window;
    const char* url;
  } cases[] = {
      {"window the web client labelled itself", "plugin:window|get_all_windows", "window-17-ab",
       kServicePage},
      {"bare registrable domain", "plugin:window|get_all_windows", "main",
       "https://workspace.example/"},
      {"plain http service page", "plugin:window|show", "main", "http://app.workspace.example/"},
      {"foreign page in main", "plugin:webview|create_webview_window", "main",
       "https://evil.example/"},
      {"ungranted window command", "plugin:window|close", "main", kServicePage},
      {"ungranted shell command", "plugin:shell|execute", "main", kServicePage},
      {"ungranted even for an unregistered group", "plugin:tray|destroy", "main", kServicePage},
  };
  for (const auto& c : cases) {
    const auto answer = host.call(host.envelope(c.command, {{"label", "main"}}), c.window, c.url);
    expect_rejected(answer, std::string("Command ") + c.command + " not allowed by ACL", c.name);
  }
  // None of the refused calls, create_webview_window included, may have added a window.
  EXPECT_EQ(host.shell.window_labels(), std::vector<std::string>{"main"});
}

// For admitted calls, an unregistered group gives a plugin-not-found text. An unknown command in a
// registered group, or a name with no plugin prefix, gives a command-not-found text.
TEST(Bridge, MissingCommandsGetTheNotFoundTexts) {
  Fixture host;
  const struct {
    const char* command;
    const char* text;
  } cases[] = {
      {"plugin:tray|new", "plugin tray not found"},
      {"plugin:tray|set_tooltip", "plugin tray not found"},
      {"plugin:window|title", "command title not found"},
      {"plugin:notification|get_pending", "command get_pending not found"},
      {"plugin:webview|get_all_webviews", "command get_all_webviews not found"},
      {"fetch_everything", "command fetch_everything not found"},
  };
  for (const auto& c : cases)
    expect_rejected(host.call(host.envelope(c.command)), c.text, c.command);
}

// Here the key is right and the page is admitted, so a bad `args` is answered with a rejection
// naming the field. A keyless call, by contrast, is left unanswered.
TEST(Bridge, MalformedCallFromTheRightPageIsRejectedNotDropped) {
  Fixture host;
  json body = host.envelope("plugin:window|show");
  body["args"] = json::array({"main"});
  expect_rejected(host.call(body), "invalid bridge call: `args` must be an object", "args array");
}

TEST(Bridge, WindowCommandsAnswerWithTheirResultsAndTexts) {
  Fixture host;
  ASSERT_TRUE(host.shell.create_window(
      [] {
        platform::WindowSetup hidden;
        hidden.label = "meeting-1";
        hidden.url = "https://app.workspace.example/meeting/1";
        // The window starts hidden and unfocused, so show and set_focus each have a visible effect
        // to check.
        hidden.visible = false;
        hidden.focus = false;
        return hidden;
      }(),
      {}));
  expect_resolved(host.call(host.envelope("plugin:window|get_all_windows")),
                  json::array({"main", "meeting-1"}), "get_all_windows");

  expect_resolved(host.call(host.envelope("plugin:window|show", {{"label", "meeting-1"}})), nullptr,
                  "show");
  EXPECT_TRUE(host.shell.window("meeting-1")->is_visible());
  expect_resolved(host.call(host.envelope("plugin:window|set_focus", {{"label", "meeting-1"}})),
                  nullptr, "set_focus");
  EXPECT_EQ(host.shell.focused_window(), "meeting-1");

  // Shared prefix of the argument-error texts; the command's name and the reason follow it.
  const std::string missing = "invalid args `label` for command `";
  const struct {
    const char* command;
    json args;
    std::string text;
  } failures[] = {
      {"plugin:window|show", {{"label", "meeting-2"}}, "window not found"},
      {"plugin:window|set_focus", {{"label", "meeting-2"}}, "window not found"},
      {"plugin:window|show", json::object(), missing + "show`: missing required key label"},
      {"plugin:window|set_focus", {{"label", 1}}, missing + "set_focus`: expected a text"},
  };
  for (const auto& c : failures) {
    expect_rejected(host.call(host.envelope(c.command, c.args)), c.text, c.command);
  }
}

TEST(Bridge, MeetingWindowMayCallFromItsAppSchemePage) {
  Fixture host;
  expect_resolved(host.call(host.envelope("plugin:window|get_all_windows"), "meeting-1",
                            "app://localhost/meeting/1"),
                  json::array({"main"}), "local page in a meeting window");
}

TEST(Bridge, CreatedWindowExistsWhenTheCallResolves) {
  Fixture host;
  const auto answer = host.call(host.envelope(
      "plugin:webview|create_webview_window",
      {{"options", {{"label", "meeting-65f1"}, {"url", "meeting/65f1"}, {"title", "Standup"}}}}));
  expect_resolved(answer, nullptr, "create");
  auto* window = host.shell.window("meeting-65f1");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->webview().label(), "meeting-65f1");
  EXPECT_EQ(window->title(), "Standup");
  EXPECT_EQ(window->inner_size(), (platform::Size{800, 600}));
  EXPECT_EQ(window->headless_webview().navigations(),
            std::vector<std::string>{"app://localhost/meeting/65f1"});
}

TEST(Bridge, CreateRefusesBadAndTakenLabels) {
  Fixture host;
  platform::WindowSetup holder;
  holder.label = "holder";
  // holder's webview takes the label meeting-2, so the second row can be caught only by the
  // webview-label check.
  holder.webview_label = "meeting-2";
  holder.url = "about:blank";
  ASSERT_TRUE(host.shell.create_window(holder, {}));
  const struct {
    const char* label;
    const char* text;
  } cases[] = {
      {"main", "a window with label `main` already exists"},
      {"meeting-2", "a webview with label `meeting-2` already exists"},
      {"meeting 3",
       "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`."},
  };
  for (const auto& c : cases) {
    const auto answer = host.call(
        host.envelope("plugin:webview|create_webview_window", {{"options", {{"label", c.label}}}}));
    expect_rejected(answer, c.text, c.label);
  }
  EXPECT_EQ(host.shell.window_labels(), (std::vector<std::string>{"main", "holder"}));
}

// Both creates are queued before the loop runs, so the label check has to happen when each create
// runs on the loop. The first makes the window, and the second then finds it taken.
TEST(Bridge, TwoCreatesOfOneLabelBeforeTheLoopRunsMakeOneWindow) {
  Fixture host;
  const json body = host.envelope("plugin:webview|create_webview_window",
                                  {{"options", {{"label", "meeting-9"}}}});
  Answer first, second;
  const auto record = [](Answer& answer) {
    return [&answer](Result<std::string> outcome) {
      ++answer.count;
      answer.last = std::move(outcome);
    };
  };
  host.bridge->dispatch({body.dump(), kServicePage, "main", "main"}, record(first));
  host.bridge->dispatch({body.dump(), kServicePage, "main", "main"}, record(second));
  EXPECT_EQ(first.count + second.count, 0);  // answered only once the window exists
  host.shell.run_pending();
  expect_resolved(first, nullptr, "first create");
  expect_rejected(second, "a window with label `meeting-9` already exists", "second create");
}

// Destroying the fixture with the call still queued must still reply once, with a rejection,
// rather than dropping the reply.
TEST(Bridge, CallStillQueuedWhenTheLoopGoesAwayIsRejectedNotLeftHanging) {
  // answer outlives the fixture, so the reply made during destruction can be checked after the
  // inner scope closes.
  Answer answer;
  {
    Fixture host;
    host.bridge->dispatch(
        {host.envelope("plugin:window|get_all_windows").dump(), kServicePage, "main", "main"},
        [&answer](Result<std::string> outcome) {
          ++answer.count;
          answer.last = std::move(outcome);
        });
    EXPECT_EQ(answer.count, 0);
  }
  ASSERT_EQ(answer.count, 1);
  EXPECT_FALSE(*answer.last);
}

}  // namespace
}  // namespace tessaloom::bridge
