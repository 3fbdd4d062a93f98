#include "platform/headless/headless_shell.h"

#include <gtest/gtest.h>

#include <thread>

namespace tessaloom::platform::headless {
namespace {

WindowSetup setup(std::string label, std::string url) {
  WindowSetup window;
  window.label = std::move(label);
  window.url = std::move(url);
  return window;
}

TEST(HeadlessShell, TaskPostedFromAnotherThreadRunsOnTheLoopThread) {
  HeadlessShell shell;
  shell.set_return_when_idle(false);
  const auto loop_thread = std::this_thread::get_id();
  std::thread::id ran_on;
  std::thread poster;
  const auto ran = shell.run([&]() -> Result<void> {
    poster = std::thread([&] {
      shell.post([&] {
        ran_on = std::this_thread::get_id();
        shell.quit();
      });
    });
    return {};
  });
  poster.join();
  ASSERT_TRUE(ran.ok());
  EXPECT_EQ(ran_on, loop_thread);
}

TEST(HeadlessShell, ReadyFailureEndsRunWithThatError) {
  HeadlessShell shell;
  const auto ran = shell.run([]() -> Result<void> { return fail("no window today"); });
  ASSERT_FALSE(ran.ok());
  EXPECT_EQ(ran.error().message, "no window today");
}

TEST(HeadlessShell, SecondWindowWithAUsedLabelIsRefused) {
  HeadlessShell shell;
  ASSERT_TRUE(shell.create_window(setup("main", "https://localhost:3000/"), {}).ok());
  const auto again = shell.create_window(setup("main", "https://localhost:3000/"), {});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message, "a window with label `main` already exists");
  EXPECT_EQ(shell.window_labels(), std::vector<std::string>{"main"});
}

TEST(HeadlessShell, SchemeHandlerSeesTheRequestingWindowsOrigin) {
  HeadlessShell shell;
  std::vector<SchemeRequest> seen;
  shell.register_uri_scheme("app", [&](const SchemeRequest& request) {
    seen.push_back(request);
    return SchemeResponse{200, {{"Content-Type", "text/html"}}, {'o', 'k'}};
  });
  ASSERT_TRUE(shell.create_window(setup("main", "https://localhost:3000/"), {}).ok());
  ASSERT_TRUE(shell.create_window(setup("packaged", "app://localhost/"), {}).ok());
  auto* main = shell.window("main");
  ASSERT_TRUE(main->headless_webview().fetch("app://localhost/sounds/calling.mp3", "HEAD"));

  ASSERT_EQ(seen.size(), 2u);  // the packaged window's navigation, then main's request
  EXPECT_EQ(seen[0].url, "app://localhost/");
  EXPECT_EQ(seen[0].window_origin, "app://localhost");
  EXPECT_EQ(seen[0].window_label, "packaged");
  EXPECT_EQ(seen[1].method, "HEAD");
  EXPECT_EQ(seen[1].window_origin, "https://localhost:3000");
  EXPECT_EQ(seen[1].webview_label, "main");
  ASSERT_TRUE(shell.window("packaged")->headless_webview().document().has_value());
  EXPECT_FALSE(main->headless_webview().document().has_value());  // https is not ours
}

TEST(HeadlessShell, MenuActivationReachesTheHandlerThroughTheLoop) {
  HeadlessShell shell;
  MenuBar bar;
  MenuItem custom;
  custom.text = "Reload";
  custom.id = "reload";
  bar.menus.push_back({"View", {custom}});
  shell.set_menu_bar(bar);
  std::vector<std::string> events;
  shell.set_menu_handler([&](const MenuEvent& event) { events.push_back(event.item_id); });

  ASSERT_TRUE(shell.activate_menu_item("View", "Reload"));
  EXPECT_TRUE(events.empty());  // not re-entrantly
  shell.run_pending();
  EXPECT_EQ(events, std::vector<std::string>{"reload"});
  EXPECT_FALSE(shell.activate_menu_item("View", "Missing"));
}

TEST(HeadlessShell, ClosingTheLastWindowEndsTheLoop) {
  HeadlessShell shell;
  shell.set_return_when_idle(false);
  const auto ran = shell.run([&]() -> Result<void> {
    auto window = shell.create_window(setup("main", "https://localhost:3000/"), {});
    if (!window) return window.error();
    (*window)->close();
    return {};
  });
  ASSERT_TRUE(ran.ok());
  EXPECT_TRUE(shell.window_labels().empty());
}

TEST(HeadlessShell, MessageReplySettlesOnceAndDroppedReplyRejects) {
  HeadlessShell shell;
  WebviewContent content;
  content.channels.push_back(
      {"bridge", "isolated", [](const ScriptMessage& message, MessageReply reply) {
         if (message.body_json == "\"drop\"") return;  // reply dropped
         reply.resolve("{\"echo\":" + message.body_json + "}");
         reply.reject("too late");
       }});
  ASSERT_TRUE(shell.create_window(setup("main", "https://localhost:3000/"), content).ok());
  auto& webview = shell.window("main")->headless_webview();

  std::vector<Result<std::string>> answers;
  const auto collect = [&](Result<std::string> answer) { answers.push_back(std::move(answer)); };
  ASSERT_TRUE(webview.post_message("bridge", "isolated", "1", collect).ok());
  ASSERT_TRUE(webview.post_message("bridge", "isolated", "\"drop\"", collect).ok());
  EXPECT_FALSE(webview.post_message("bridge", "", "1", collect).ok());  // page world has none

  ASSERT_EQ(answers.size(), 2u);
  ASSERT_TRUE(answers[0].ok());
  EXPECT_EQ(answers[0].value(), "{\"echo\":1}");
  ASSERT_FALSE(answers[1].ok());
  EXPECT_EQ(answers[1].error().message, "the host dropped the message without an answer");
}

}  // namespace
}  // namespace tessaloom::platform::headless
