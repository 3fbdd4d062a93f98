// What each webview gets of the bridge, and where the bridge runs its commands.
#include "bridge/page_bridge.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "bridge/runtime.h"
#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;

TEST(PageBridge, InvokeKeyIsOnlyInTheIsolatedWorldAndEveryFrameGetsBothSides) {
  const auto key = InvokeKey::generate();
  ASSERT_TRUE(key);
  // Arguments are the key and two labels. Labels that need escaping are tested below.
  const auto scripts = bridge_scripts(*key, "main", "main");
  ASSERT_EQ(scripts.size(), 2u);
  const auto& handler_side = scripts[0];
  // Index 0 runs in the bridge world and holds the key. Index 1 runs in the page's own world ("")
  // and exposes `__HOST_INTERNALS__` without the key.
  const auto& page_side = scripts[1];
  EXPECT_EQ(handler_side.world, kBridgeWorld);
  EXPECT_NE(handler_side.source.find(key->text()), std::string::npos);
  EXPECT_EQ(page_side.world, "");
  EXPECT_EQ(page_side.source.find(key->text()), std::string::npos);
  EXPECT_NE(page_side.source.find("__HOST_INTERNALS__"), std::string::npos);
  // Frames are judged by their own URL, so each one gets its own bridge.
  EXPECT_FALSE(handler_side.main_frame_only);
  EXPECT_FALSE(page_side.main_frame_only);
}

TEST(PageBridge, LabelsAreWrittenAsJsonStringsNotAsCode) {
  const auto key = InvokeKey::generate();
  ASSERT_TRUE(key);
  // Labels are validated before a window exists; the script stays sound even if not.
  const auto scripts = bridge_scripts(*key, "meeting-\"+alert(1)+\"", "</script>\\");
  // The quote inside the label is escaped, so the label stays one JSON string and `alert(1)` never
  // becomes code.
  EXPECT_NE(scripts[1].source.find(R"("meeting-\"+alert(1)+\"")"), std::string::npos);
  EXPECT_NE(scripts[1].source.find(R"("</script>\\")"), std::string::npos);
}

TEST(PageBridge, ContentPutsTheBridgeFirstAndAttestsFramesOnItsChannel) {
  Fixture host;
  // The bridge scripts are kept apart from the caller's scripts, which pass through unchanged.
  auto content = bridge_content(*host.bridge, "main", "main", {{"window.x = 1;", "", true}});
  EXPECT_EQ(content.bridge.size(), 2u);
  ASSERT_EQ(content.scripts.size(), 1u);
  EXPECT_EQ(content.scripts[0].source, "window.x = 1;");
  ASSERT_EQ(content.channels.size(), 1u);
  const auto& channel = content.channels[0];
  EXPECT_EQ(channel.name, kBridgeChannel);
  EXPECT_EQ(channel.world, kBridgeWorld);
  // The channel lives in the bridge world and is frame-attested, so each message carries the URL
  // of the frame that sent it.
  EXPECT_TRUE(channel.frame_attested);

  // The channel hands the frame's URL (not the window's) to the permission set: a
  // cross-origin frame inside the main window is refused.
  const auto post = [&](const std::string& frame_url) {
    auto answer = std::make_shared<Answer>();
    channel.handler({host.envelope("plugin:window|get_all_windows").dump(), frame_url, "main",
                     "main", frame_url == kServicePage},
                    platform::MessageReply([answer](Result<std::string> outcome) {
                      ++answer->count;
                      answer->last = std::move(outcome);
                    }));
    host.shell.run_pending();
    return *answer;
  };
  // Allowed from the service page, `get_all_windows` answers the list ["main"].
  expect_resolved(post(kServicePage), json{"main"}, "the service page");
  expect_rejected(post("https://ads.other.example/frame"),
                  "Command plugin:window|get_all_windows not allowed by ACL", "foreign frame");
}

TEST(Runtime, HandlersRunOnWorkerThreadsNotTheCaller) {
  HeadlessShell shell;
  std::ostringstream errors;
  CommandTable table;
  table.add("app", "name", [](Call, Reply reply) {
    // The pause keeps the handler busy, so answering from the calling thread would be noticeable.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a command that waits
    // The handler answers with a hash of its own thread id, which the test compares with its own.
    reply.resolve(json(std::hash<std::thread::id>{}(std::this_thread::get_id())).dump());
  });
  Runtime runtime;
  auto key = InvokeKey::generate();
  ASSERT_TRUE(key);
  // The bridge gets the runtime's executor, so handlers run on the runtime's threads.
  Bridge bridge(std::move(*key), product_set(), std::move(table), errors, runtime.executor());
  std::promise<Result<std::string>> answered;
  const json body = {{"command", "plugin:app|name"}, {"invokeKey", bridge.key().text()}};
  bridge.dispatch({body.dump(), kServicePage, "main", "main"},
                  [&answered](Result<std::string> outcome) { answered.set_value(outcome); });
  auto future = answered.get_future();
  // The ten-second bound makes a reply that never comes fail the test instead of hanging it.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto outcome = future.get();
  ASSERT_TRUE(outcome) << outcome.error().message;
  EXPECT_NE(json::parse(outcome.value()).get<std::size_t>(),
            std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

}  // namespace
}  // namespace tessaloom::bridge
