// The update installer as a page in the main window uses it: check, then download and install
// with the download's events on the page's channel, against a local server.
#include <gtest/gtest.h>

#include "../../bridge/window/window_harness.h"
#include "../test_archive.h"
#include "../test_server.h"
#include "../test_signer.h"
#include "app/host.h"
#include "updater/bundle.h"

namespace tessaloom::updater::testing {
namespace {

namespace fs = std::filesystem;
using namespace bridge::window_test;

constexpr const char* kIndexPage = "<!doctype html><title>Updates</title><p>updates</p>";

// Checks, then downloads and installs with a channel that collects the events.
constexpr const char* kUpdate = R"js((async () => {
  const host = window.__HOST_INTERNALS__;
  const update = await host.invoke("plugin:updater|check", {});
  const events = [];
  const onEvent = new host.Channel((event) => events.push(event));
  await host.invoke("plugin:updater|download_and_install", { rid: update.rid, onEvent });
  // The events are sent before the answer, in order, but each as its own message.
  while (!events.some((event) => event.event === "Finished")) {
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  return { update, events };
})())js";

TEST(UpdaterPage, CheckThenDownloadAndInstallWithEventsInOrder) {
  TempDir home;
  use_private_data_dirs(home.path());
  const fs::path bundle = home.path() / "Tessaloom";
  write_file(bundle / "tessaloom-host", "old build");
  // A nested file that the update must also replace, not only the executable.
  write_file(bundle / "resources" / "client.txt", "old client");

  // Large enough to come in several chunks.
  const std::string client(300 * 1024, 'n');
  // The archive also carries a directory entry and a nested file, which checks that whole trees
  // are unpacked.
  const auto archive = make_tar_gz({{TarEntry::kDirectory, "Tessaloom/"},
                                    {TarEntry::kFile, "Tessaloom/tessaloom-host", "new build"},
                                    {TarEntry::kFile, "Tessaloom/resources/client.txt", client}});
  const TestSigner signer;
  // This server is built without a certificate, so it serves plain http; that is why insecure
  // transport is turned on below.
  TestServer server;
  server.route("/update.tar.gz",
               TestServer::Response{.status = 200, .body = {archive.begin(), archive.end()}});
  // The leading "v" is expected back as "3.2.0", while a pub_date without a fraction is returned
  // as written.
  const nlohmann::json metadata{{"version", "v3.2.0"},
                                {"notes", "Faster start"},
                                {"pub_date", "2026-12-01T10:00:00Z"},
                                {"platforms",
                                 {{platform_key(),
                                   {{"url", server.url("/update.tar.gz")},
                                    {"signature", signer.signature_setting(archive)}}}}}};
  server.route("/update.json", TestServer::Response{.status = 200, .body = metadata.dump()});

  // Wraps the host's own settings builder so that only the updater fields change. The original
  // builder is captured by value, so the new lambda calls the old builder rather than itself.
  auto started = start_host(pages({{"/index.html", kIndexPage}}), [&](app::HostParts& parts) {
    parts.build_settings = [&, settings = parts.build_settings] {
      auto built = settings();
      built.updater_endpoints = {server.url("/update.json")};
      built.updater_pubkey = signer.pubkey_setting();
      built.updater_insecure_transport = true;  // the local server speaks plain http
      return built;
    };
    // Points the updater at the temporary bundle, so the running test binary is never replaced.
    parts.locate_executable = [&]() -> Result<fs::path> { return bundle / "tessaloom-host"; };
  });
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<app::Host>>(started))
      << app::failure_line(std::get<app::StartupFailure>(started));
  auto host = std::move(std::get<std::unique_ptr<app::Host>>(started));
  platform::Window* main = open_window(*host, "main", "app://localhost/index.html");
  ASSERT_NE(main, nullptr);

  // The script's result comes back under "value"; if that key is missing, the dump shows what went
  // wrong instead.
  const auto outcome = settle(main->webview(), kUpdate);
  ASSERT_TRUE(outcome.contains("value")) << outcome.dump();
  const auto& update = outcome["value"]["update"];
  EXPECT_EQ(update["currentVersion"], "3.1.53");
  EXPECT_EQ(update["version"], "3.2.0");
  EXPECT_EQ(update["body"], "Faster start");
  EXPECT_EQ(update["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(update["rawJson"], metadata);

  const auto& events = outcome["value"]["events"];
  ASSERT_GE(events.size(), 3u) << events.dump();
  EXPECT_EQ(events.front(),
            (nlohmann::json{{"event", "Started"}, {"data", {{"contentLength", archive.size()}}}}));
  EXPECT_EQ(events.back(), (nlohmann::json{{"event", "Finished"}}));
  std::size_t received = 0;
  // The Progress chunkLength values must add up exactly to the archive size, which proves no chunk
  // was lost or counted twice.
  for (std::size_t i = 1; i + 1 < events.size(); ++i) {
    ASSERT_EQ(events[i]["event"], "Progress") << events.dump();
    received += events[i]["data"]["chunkLength"].get<std::size_t>();
  }
  EXPECT_EQ(received, archive.size());

  EXPECT_EQ(read_text(bundle / "tessaloom-host"), "new build");
  EXPECT_EQ(read_text(bundle / "resources" / "client.txt"), client);
  // The update record stays the page's until it lets it go.
  EXPECT_EQ(invoke(main->webview(), "plugin:resources|close", {{"rid", update["rid"]}}),
            (nlohmann::json{{"value", nullptr}}));
  main->close();
}

}  // namespace
}  // namespace tessaloom::updater::testing
