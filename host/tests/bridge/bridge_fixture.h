#pragma once

// A host's worth of bridge over the headless shell, shared by the command tests.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/desktop_commands.h"
#include "bridge/window_commands.h"
#include "bridge/window_options.h"
#include "platform/headless/headless_shell.h"

namespace tessaloom::bridge::test_support {

using nlohmann::json;
using platform::headless::HeadlessShell;

constexpr acl::BuildSettings kSettings{"https://app.workspace.example", "workspace.example",
                                       "https://localhost:3000"};
constexpr const char* kServicePage = "https://app.workspace.example/team/space/tasks?t=1#x";

inline const acl::PermissionSet& product_set() {
  static const acl::PermissionSet set = [] {
    auto built = acl::build_permission_set(kSettings);
    EXPECT_TRUE(built) << built.error();
    return built ? std::move(built).value() : acl::PermissionSet{};
  }();
  return set;
}

// What reached the page: nothing yet, the JSON result, or the rejection text.
struct Answer {
  int count = 0;
  std::optional<Result<std::string>> last;
};

// A host's worth of bridge over the headless shell: the groups the host registers, the
// window commands, and the main window showing the service.
struct Fixture {
  HeadlessShell shell;
  std::ostringstream errors;
  std::unique_ptr<Bridge> bridge;

  Fixture() {
    CommandTable table;
    for (const char* group : {"updater", "shell", "opener", "notification", "path", "event",
                              "window", "webview", "app", "resources", "image", "menu"}) {
      table.add_group(group);
    }
    platform::WindowSetup main;
    main.label = "main";
    main.title = "Tessaloom";
    main.url = "https://app.workspace.example/";
    main.inner_size = {1600, 900};
    const DesktopServices desktop{shell.desktop(), "Tessaloom", errors};
    add_opener_commands(table, desktop);
    add_shell_commands(table, desktop);
    add_notification_commands(table, desktop);
    add_window_commands(
        table, {shell, [](const platform::WindowSetup&) { return platform::WebviewContent{}; },
                created_window_defaults(main)});
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors);
    EXPECT_TRUE(shell.create_window(main, {}));
  }

  // The page posts `body` from a frame of window `window` at `url`; the main thread then
  // runs what was queued.
  Answer call(const json& body, const std::string& window = "main",
              const std::string& url = kServicePage) {
    auto answer = std::make_shared<Answer>();
    platform::ScriptMessage message{body.dump(), url, window, window};
    bridge->dispatch(message, [answer](Result<std::string> outcome) {
      ++answer->count;
      answer->last = std::move(outcome);
    });
    shell.run_pending();
    return *answer;
  }

  json envelope(const std::string& command, const json& args = json::object()) const {
    return {{"command", command}, {"args", args}, {"invokeKey", bridge->key().text()}};
  }
};

// What the host sent to which webview's callback.
struct Recorded {
  std::string webview;
  CallbackId callback;
  json payload;
  bool operator==(const Recorded&) const = default;
};

class RecordingMessenger final : public PageMessenger {
 public:
  void deliver(const std::string& webview, CallbackId callback, json payload) override {
    std::lock_guard lock(mutex_);
    sent_.push_back({webview, callback, std::move(payload)});
  }
  std::vector<Recorded> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(sent_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Recorded> sent_;
};

inline void expect_resolved(const Answer& answer, const json& value, const std::string& what) {
  ASSERT_EQ(answer.count, 1) << what;
  ASSERT_TRUE(*answer.last) << what << ": " << answer.last->error().message;
  EXPECT_EQ(json::parse(answer.last->value()), value) << what;
}

inline void expect_rejected(const Answer& answer, const std::string& text,
                            const std::string& what) {
  ASSERT_EQ(answer.count, 1) << what;
  ASSERT_FALSE(*answer.last) << what << ": resolved " << answer.last->value();
  EXPECT_EQ(answer.last->error().message, text) << what;
}

}  // namespace tessaloom::bridge::test_support
