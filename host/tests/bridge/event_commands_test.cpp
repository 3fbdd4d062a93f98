// The pages' event system and the page channels it sends through, over the whole bridge.
#include "bridge/event_commands.h"

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;

// Replaces the base fixture's bridge with one that registers only the event, app-listener and
// resource commands. hub and resources are shared with the test, and page messages go to the
// recording messenger. A second window, meeting-1, lets targets be told apart.
struct EventFixture : Fixture {
  EventHub hub;
  ResourceTable resources;
  std::shared_ptr<RecordingMessenger> pages = std::make_shared<RecordingMessenger>();

  EventFixture() {
    CommandTable table;
    for (const char* group : {"event", "app", "resources"}) table.add_group(group);
    add_event_commands(table, hub);
    add_app_listener_commands(table, hub);
    add_resource_commands(table, resources);
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    // Assigning here discards the bridge built by Fixture's constructor; the same errors stream is
    // reused.
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors,
                                      Executor{}, pages);
    platform::WindowSetup meeting;
    meeting.label = "meeting-1";
    EXPECT_TRUE(shell.create_window(meeting, {}));
  }

  // Runs a command from the window's top frame and returns the parsed result, or {"error": text}
  // on rejection. Both outcomes can then be compared with one EXPECT_EQ.
  json run(const std::string& window, const std::string& command, const json& args) {
    const auto answer = call(envelope(command, args), window);
    EXPECT_EQ(answer.count, 1);
    if (!*answer.last) return {{"error", answer.last->error().message}};
    return json::parse(answer.last->value());
  }
  EventId listen(const std::string& window, const std::string& event, CallbackId handler,
                 const json& target = nullptr) {
    const auto id = run(window, "plugin:event|listen",
                        {{"event", event}, {"handler", handler}, {"target", target}});
    EXPECT_TRUE(id.is_number()) << id.dump();
    // Returns 0 when listen gave no number, after the expectation above has recorded that failure.
    return id.is_number() ? id.get<EventId>() : 0;
  }
};

// Builds what a listener's callback receives: the event name, that listener's id and the emitted
// payload.
json heard(const std::string& event, EventId id, const json& payload) {
  return {{"event", event}, {"id", id}, {"payload", payload}};
}

// emit with no target reaches all four ping listeners in registration order, including the app
// listener whose handler is a channel. emit_to then filters them by target kind and label.
TEST(EventCommands, EmitReachesListenersByTargetAndUnlistenOnlyTouchesTheCallersOwn) {
  EventFixture host;
  const auto on_main = host.listen("main", "ping", 11);
  const auto on_meeting = host.listen("meeting-1", "ping", 21);
  // Listens, from the meeting window, on what is addressed to the main window.
  const auto for_main =
      host.listen("meeting-1", "ping", 22, {{"kind", "Window"}, {"label", "main"}});
  // The handler "__CHANNEL__:12" is heard as callback 12 on main's page.
  const auto app = host.run("main", "plugin:app|register_listener",
                            {{"event", "ping"}, {"handler", "__CHANNEL__:12"}});
  ASSERT_TRUE(app.is_number());
  host.listen("main", "other", 13);

  EXPECT_EQ(host.run("main", "plugin:event|emit", {{"event", "ping"}, {"payload", {{"n", 1}}}}),
            nullptr);
  // The `other` listener on callback 13 hears nothing from a ping.
  EXPECT_EQ(host.pages->take(),
            (std::vector<Recorded>{{"main", 11, heard("ping", on_main, {{"n", 1}})},
                                   {"meeting-1", 21, heard("ping", on_meeting, {{"n", 1}})},
                                   {"meeting-1", 22, heard("ping", for_main, {{"n", 1}})},
                                   {"main", 12, heard("ping", app.get<EventId>(), {{"n", 1}})}}));

  // A Window target reaches listeners on that window's page plus those targeting that window from
  // elsewhere, so main reaches 11 and 22. Webview reaches only the page's own listener. Any skips
  // app and explicitly targeted listeners, and App reaches only 12.
  const struct {
    json target;
    std::vector<CallbackId> reached;
  } targets[] = {
      {{{"kind", "Window"}, {"label", "meeting-1"}}, {21}},
      {{{"kind", "Window"}, {"label", "main"}}, {11, 22}},
      {"meeting-1", {21}},  // a plain label: window or webview
      {{{"kind", "Webview"}, {"label", "main"}}, {11}},
      {{{"kind", "Any"}}, {11, 21}},
      {{{"kind", "App"}}, {12}},
  };
  for (const auto& t : targets) {
    EXPECT_EQ(host.run("main", "plugin:event|emit_to", {{"event", "ping"}, {"target", t.target}}),
              nullptr);
    std::vector<CallbackId> reached;
    for (const auto& sent : host.pages->take()) reached.push_back(sent.callback);
    EXPECT_EQ(reached, t.reached) << t.target.dump();
  }

  // Another page's listener stays; the caller's own goes.
  host.run("meeting-1", "plugin:event|unlisten", {{"event", "ping"}, {"eventId", on_main}});
  host.run("meeting-1", "plugin:event|unlisten", {{"event", "ping"}, {"eventId", on_meeting}});
  // App listeners are removed by the id that register_listener returned.
  host.run("main", "plugin:app|remove_listener", {{"event", "ping"}, {"id", app}});
  host.run("main", "plugin:event|emit", {{"event", "ping"}});
  std::vector<CallbackId> reached;
  for (const auto& sent : host.pages->take()) reached.push_back(sent.callback);
  // on_main survived meeting-1's unlisten, and 22 was never removed, so only 11 and 22 hear the
  // last emit.
  EXPECT_EQ(reached, (std::vector<CallbackId>{11, 22}));
}

// Bad event names, handlers, targets, ids and resource numbers are refused with fixed texts. A
// channel handler needs a number after its prefix, and a numeric handler may not be negative.
TEST(EventCommands, RefusesBadNamesTargetsAndHandlers) {
  EventFixture host;
  const struct {
    const char* command;
    json args;
    const char* text;
  } cases[] = {
      {"plugin:event|listen", {{"event", "a b"}, {"handler", 1}}, kInvalidEventName},
      {"plugin:event|emit", {{"event", ""}}, kInvalidEventName},
      {"plugin:event|listen",
       {{"event", "ping"}},
       "invalid args `handler` for command `listen`: missing required key handler"},
      {"plugin:event|listen",
       {{"event", "ping"}, {"handler", "__CHANNEL__:"}},
       "invalid args `handler` for command `listen`: expected a channel or a callback number"},
      {"plugin:event|listen",
       {{"event", "ping"}, {"handler", -4}},
       "invalid args `handler` for command `listen`: expected a channel or a callback number"},
      {"plugin:event|emit_to",
       {{"event", "ping"}, {"target", {{"kind", "Monitor"}}}},
       "invalid args `target` for command `emit_to`: unknown event target kind Monitor"},
      {"plugin:event|emit_to",
       {{"event", "ping"}, {"target", {{"kind", "Window"}}}},
       "invalid args `target` for command `emit_to`: the event target Window needs a label"},
      {"plugin:event|emit_to",
       {{"event", "ping"}},
       "invalid args `target` for command `emit_to`: missing required key target"},
      {"plugin:event|unlisten",
       {{"event", "ping"}, {"eventId", "7"}},
       "invalid args `eventId` for command `unlisten`: expected a number"},
      {"plugin:resources|close", {{"rid", 99}}, "resource id 99 is invalid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host.run("main", c.command, c.args), (json{{"error", c.text}})) << c.args.dump();
  }

  // Only a top frame's callbacks can be reached: a frame's listener would never hear.
  auto answer = std::make_shared<Answer>();
  // The false last field marks this message as coming from a frame other than the top one.
  platform::ScriptMessage from_frame{
      host.envelope("plugin:event|listen", {{"event", "ping"}, {"handler", 5}}).dump(),
      kServicePage, "main", "main", false};
  host.bridge->dispatch(from_frame, [answer](Result<std::string> outcome) {
    ++answer->count;
    answer->last = std::move(outcome);
  });
  host.shell.run_pending();
  expect_rejected(*answer,
                  "invalid args `handler` for command `listen`: channels reach only the top frame "
                  "of a host window's page",
                  "listen from a frame");
  // None of the refused listens, the frame's included, left a listener in the hub.
  EXPECT_EQ(host.hub.size(), 0u);
}

// resources.add returns the number a page uses; closing that number through the bridge empties the
// table.
TEST(EventCommands, ResourcesCloseReleasesByNumber) {
  EventFixture host;
  struct Held final : Resource {};
  const auto rid = host.resources.add(std::make_shared<Held>());
  EXPECT_EQ(host.run("main", "plugin:resources|close", {{"rid", rid}}), nullptr);
  EXPECT_EQ(host.resources.size(), 0u);
}

}  // namespace
}  // namespace tessaloom::bridge
