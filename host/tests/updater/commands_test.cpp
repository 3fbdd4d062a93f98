#include "updater/commands.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

#include "updater_fixture.h"

namespace tessaloom::updater {
namespace {

using nlohmann::json;
using testing::Fixture;
using testing::TestServer;

// A command table with the updater's commands, running each on its own thread as the
// host's runtime would, and a page that records what reaches its channel.
struct Page {
  Fixture fixture;
  bridge::CommandTable table;
  std::mutex mutex;
  std::vector<std::thread> workers;
  std::vector<json> events;  // in arrival order

  // `paths` on the fixture's server are the update endpoints.
  explicit Page(const std::vector<std::string>& paths) {
    std::vector<std::string> endpoints;
    for (const auto& path : paths) endpoints.push_back(fixture.server.url(path));
    add_updater_commands(
        table, CommandServices{
                   .updater = std::make_shared<Updater>(fixture.options(std::move(endpoints)),
                                                        fixture.resources),
                   .run_on_worker =
                       [this](std::function<void()> task) {
                         std::lock_guard lock(mutex);
                         workers.emplace_back(std::move(task));
                       },
                   .open_channel = [this](const bridge::Call&,
                                          const json& channel) -> Result<DownloadEvents> {
                     if (!channel.is_number_integer()) return fail("not a channel");
                     return DownloadEvents([this](const json& event) {
                       std::lock_guard lock(mutex);
                       events.push_back(event);
                     });
                   },
               });
  }
  ~Page() {
    std::lock_guard lock(mutex);
    for (auto& worker : workers) worker.join();
  }

  // Calls a command as the page's `invoke` would and waits for the promise.
  Result<json> invoke(const std::string& command, json args) {
    std::promise<Result<std::string>> settled;
    auto answer = settled.get_future();
    const auto handler = table.find(command);
    if (!handler) return handler.error();
    (**handler)(bridge::Call{.group = "updater",
                             .name = command.substr(command.find('|') + 1),
                             .args = std::move(args),
                             .headers = {},
                             .scope = {},
                             .window_label = "main",
                             .webview_label = "main",
                             .page_url = "https://app.localhost/",
                             .top_frame = true,
                             .pages = nullptr},
                bridge::Reply([&settled](Result<std::string> outcome) {
                  settled.set_value(std::move(outcome));
                }));
    auto outcome = answer.get();
    if (!outcome) return outcome.error();
    return json::parse(*outcome);
  }
};

TEST(UpdaterBridge, APageChecksThenDownloadsAndInstallsWithEventsInOrder) {
  Page page({"/meta"});
  page.fixture.server.route("/meta",
                            TestServer::Response{.body = page.fixture.release("3.2.0").dump()});

  const auto update = page.invoke("plugin:updater|check", json::object());
  ASSERT_TRUE(update.ok()) << update.error().message;
  ASSERT_TRUE(update->is_object());
  EXPECT_EQ((*update)["version"], "3.2.0");

  const auto installed = page.invoke("plugin:updater|download_and_install",
                                     {{"rid", (*update)["rid"]}, {"onEvent", 7}});
  ASSERT_TRUE(installed.ok()) << installed.error().message;
  EXPECT_TRUE(installed->is_null());
  ASSERT_GE(page.events.size(), 3u);
  EXPECT_EQ(page.events.front()["event"], "Started");
  for (std::size_t i = 1; i + 1 < page.events.size(); ++i) {
    EXPECT_EQ(page.events[i]["event"], "Progress");
  }
  EXPECT_EQ(page.events.back(), json({{"event", "Finished"}}));
  EXPECT_EQ(testing::snapshot(page.fixture.bundle).at("tessaloom-host"), "new build");
}

TEST(UpdaterBridge, FailuresRejectThePromiseWithTheirText) {
  Page page({"/broken"});
  page.fixture.server.route("/broken", TestServer::Response{.status = 500});
  const struct {
    const char* command;
    json args;
    std::string rejection;
  } cases[] = {
      {"plugin:updater|check", json::object(),
       "Could not fetch a valid release JSON from the remote"},
      {"plugin:updater|check",
       {{"timeout", "soon"}},
       "invalid args `timeout` for command `check`: expected milliseconds"},
      {"plugin:updater|download",
       {{"rid", 1}},
       "invalid args `onEvent` for command `download`: missing required key onEvent"},
      {"plugin:updater|download", {{"rid", 1}, {"onEvent", "x"}}, "not a channel"},
      {"plugin:updater|download", {{"rid", 99}, {"onEvent", 1}}, "resource id 99 is invalid"},
      {"plugin:updater|install",
       {{"updateRid", 99}, {"bytesRid", 98}},
       "resource id 99 is invalid"},
      {"plugin:updater|restart", json::object(), "command restart not found"},
  };
  for (const auto& c : cases) {
    const auto outcome = page.invoke(c.command, c.args);
    ASSERT_FALSE(outcome.ok()) << c.command << " " << c.args;
    EXPECT_EQ(outcome.error().message, c.rejection) << c.command << " " << c.args;
  }
}

}  // namespace
}  // namespace tessaloom::updater
