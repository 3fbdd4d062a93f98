// The host's real start-up with the WebKitGTK shell, against a local https server. Needs a
// display: CTest runs it through scripts/with-display.sh (xvfb-run when there is none).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "acl/permission_set.h"
#include "app/app_scheme.h"
#include "app/host.h"
#include "app/services.h"
#include "assets/packaged_assets.h"
#include "child_process.h"
#include "platform/gtk/gtk_shell.h"

namespace tessaloom::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LoadEvent;

constexpr auto kTimeout = std::chrono::seconds(120);

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A local https server with its own freshly made certificate for "localhost".
struct TlsServer {
  fs::path certificate;
  std::string origin;
  int port = 0;
  std::unique_ptr<testing::ChildProcess> process;

  static std::unique_ptr<TlsServer> start(const fs::path& dir) {
    const std::string make_cert =
        std::string(TESSALOOM_SCRIPTS_DIR) + "/make-dev-cert.sh '" + dir.string() + "' >/dev/null";
    if (std::system(make_cert.c_str()) != 0) return nullptr;
    auto server = std::make_unique<TlsServer>();
    server->certificate = dir / "localhost.crt";
    server->process = std::make_unique<testing::ChildProcess>(std::vector<std::string>{
        TESSALOOM_PYTHON3, std::string(TESSALOOM_SCRIPTS_DIR) + "/https-test-server.py", "--cert",
        server->certificate.string(), "--key", (dir / "localhost.key").string()});
    const auto line = server->process->read_line(std::chrono::seconds(20));
    const std::string prefix = "listening ";
    if (!line || !line->starts_with(prefix)) return nullptr;
    server->origin = line->substr(prefix.size());
    server->port = std::stoi(server->origin.substr(server->origin.rfind(':') + 1));
    return server;
  }
};

// Marks each page at document start, and notes what the page had run by then.
class DocumentStartProbe final : public Plugin {
 public:
  const std::string& name() const override { return name_; }
  Result<void> initialise(const HostContext&) override { return {}; }
  std::vector<platform::UserScript> page_scripts() const override {
    return {
        {"window.__documentStartMarker = true;"
         "window.__documentStartScripts = document.scripts.length;"
         "window.__documentStartReadyState = document.readyState;",
         "", true}};
  }

 private:
  std::string name_ = "document-start-probe";
};

// A page-to-host channel in an isolated world, as the bridge uses: the page's own scripts
// cannot reach it, the world's scripts get the host's answer as a promise.
constexpr const char* kProbeWorld = "tessaloom-probe";
constexpr const char* kIsolatedPoster = R"js(
  const probe = window.webkit.messageHandlers.probe;
  probe.postMessage({ hello: "host" }).then(
      (answer) => { window.__resolved = answer; },
      (error) => { window.__resolved = "error: " + error.message; });
  probe.postMessage("refuse me").then(
      (answer) => { window.__rejected = answer; },
      (error) => { window.__rejected = "error: " + error.message; });
)js";

platform::WebviewContent bridge_probe_content() {
  platform::WebviewContent content;
  content.scripts.push_back({kIsolatedPoster, kProbeWorld, true});
  content.channels.push_back(
      {"probe", kProbeWorld,
       [](const platform::ScriptMessage& message, platform::MessageReply reply) {
         if (message.body_json == "\"refuse me\"") {
           reply.reject("refused by the host");
           return;
         }
         // Answered from another thread, as bridge commands are.
         std::thread([message, reply = std::move(reply)]() mutable {
           reply.resolve(json{{"body", json::parse(message.body_json)},
                              {"page", message.page_url},
                              {"window", message.window_label}}
                             .dump());
         }).detach();
       }});
  return content;
}

constexpr const char* kPageProbe = R"js(({
  href: location.href,
  title: document.title,
  innerWidth: window.innerWidth,
  innerHeight: window.innerHeight,
  pageSawDocumentStartMarker: window.__pageSawDocumentStartMarker === true,
  scriptsAtDocumentStart: window.__documentStartScripts,
  readyStateAtDocumentStart: window.__documentStartReadyState,
  pageSawHost: window.__pageSawHost === true,
  stored: (localStorage.setItem("tessaloom-window-test", "1"), true)
}))js";

struct AppAnswer {
  platform::SchemeRequest request;
  platform::SchemeResponse response;
};

// What the windows showed, filled on the main thread.
struct Observed {
  json main_page;
  platform::Size main_inner_size;
  std::string main_title;
  json packaged_page;
  json bridge_answers;
  std::string page_world_sees_probe;
  std::vector<AppAnswer> app_answers;
  std::map<std::string, std::vector<LoadEvent>> events;
  bool timed_out = false;

  bool failed(const std::string& label) const {
    const auto found = events.find(label);
    return found != events.end() &&
           std::any_of(found->second.begin(), found->second.end(), [](const LoadEvent& event) {
             return event.kind == LoadEvent::Kind::Failed;
           });
  }
};

// Ends the loop if the windows never get there.
class Watchdog {
 public:
  Watchdog(platform::Shell& shell, Observed& seen)
      : thread_([this, &shell, &seen] {
          std::unique_lock lock(mutex_);
          if (!stop_.wait_for(lock, kTimeout, [this] { return done_; })) {
            shell.post([&shell, &seen] {
              seen.timed_out = true;
              shell.quit();
            });
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    stop_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable stop_;
  bool done_ = false;
  std::thread thread_;
};

class HostWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("tessaloom-window-test-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    // Website data goes to a directory of the test's own, never the user's.
    setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
    // Web processes may outlive the test's directory by a moment; keep them off it.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    trusted_ = TlsServer::start(home_ / "trusted");
    untrusted_ = TlsServer::start(home_ / "untrusted");
    ASSERT_TRUE(trusted_ && untrusted_) << "the local https servers did not start";
  }
  void TearDown() override {
    trusted_.reset();
    untrusted_.reset();
    fs::remove_all(home_);
  }

  HostParts parts(Observed& seen) {
    HostParts parts;
    parts.build_settings = [this] {
      config::BuildSettings settings;
      settings.service_origin = trusted_->origin;
      settings.registrable_domain = "localhost";
      settings.dev_origin = trusted_->origin;
      settings.dev_certificate_pem = read_text(trusted_->certificate);
      return settings;
    };
    parts.tables = {&assets::packaged_assets(), &acl::compiled_permission_set()};
    parts.make_shell = platform::gtk::make_shell;
    parts.services = [] {
      auto services = native_services();
      services.push_back(std::make_unique<DocumentStartProbe>());
      return services;
    };
    parts.app_scheme = [&seen](const config::HostConfig& config) -> platform::SchemeHandler {
      return [&seen, packaged = app_scheme_handler(*config.packaged_assets)](
                 const platform::SchemeRequest& request) {
        auto response = packaged(request);
        seen.app_answers.push_back({request, response});
        return response;
      };
    };
    return parts;
  }

  fs::path home_;
  std::unique_ptr<TlsServer> trusted_;
  std::unique_ptr<TlsServer> untrusted_;
};

platform::WindowSetup window(const std::string& label, const std::string& url) {
  platform::WindowSetup setup;
  setup.label = label;
  setup.url = url;
  return setup;
}

TEST_F(HostWindowTest, MainWindowShowsTheServiceOriginAndAppSchemeServesThePackagedShell) {
  Observed seen;
  auto started = Host::start(parts(seen));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Host>>(started))
      << failure_line(std::get<StartupFailure>(started));
  Host& host = *std::get<std::unique_ptr<Host>>(started);
  platform::Shell& shell = host.shell();
  Watchdog watchdog(shell, seen);

  // Certificate checks stay on: another certificate, or the trusted one for another host
  // name, is refused.
  const auto check_tls = [&] {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"other-certificate", untrusted_->origin + "/"},
        {"other-host-name", "https://127.0.0.1:" + std::to_string(trusted_->port) + "/"}};
    for (const auto& [label, url] : refused) {
      auto created = shell.create_window(window(label, url), host.webview_content());
      ASSERT_TRUE(created.ok()) << created.error().message;
      (*created)->webview().set_load_observer([&, label](const LoadEvent& event) {
        seen.events[label].push_back(event);
        if (seen.failed("other-certificate") && seen.failed("other-host-name")) shell.quit();
      });
    }
  };

  // Asks the isolated world for both answers until they are there.
  std::function<void(platform::Webview&, int)> poll_answers = [&](platform::Webview& webview,
                                                                  int attempts_left) {
    webview.evaluate_script(
        "({resolved: window.__resolved, rejected: window.__rejected})", kProbeWorld,
        [&, attempts_left](Result<std::string> answers) {
          seen.bridge_answers =
              answers ? json::parse(answers.value()) : json{{"error", answers.error().message}};
          const bool complete =
              seen.bridge_answers.contains("resolved") && seen.bridge_answers.contains("rejected");
          if (!complete && attempts_left > 0) {
            shell.post([&, attempts_left] {
              if (auto* probe = shell.find_window("bridge-probe")) {
                poll_answers(probe->webview(), attempts_left - 1);
              }
            });
            return;
          }
          webview.evaluate_script(
              "typeof (window.webkit && window.webkit.messageHandlers &&"
              " window.webkit.messageHandlers.probe)",
              "", [&](Result<std::string> type) {
                seen.page_world_sees_probe = type ? type.value() : type.error().message;
                check_tls();
              });
        });
  };

  const auto open_bridge_probe = [&] {
    auto created =
        shell.create_window(window("bridge-probe", trusted_->origin + "/"), bridge_probe_content());
    ASSERT_TRUE(created.ok()) << created.error().message;
    platform::Webview& webview = (*created)->webview();
    webview.set_load_observer([&](const LoadEvent& event) {
      seen.events["bridge-probe"].push_back(event);
      if (event.kind == LoadEvent::Kind::Finished && seen.bridge_answers.is_null()) {
        poll_answers(webview, 2000);
      }
    });
  };

  const auto open_packaged = [&] {
    auto created =
        shell.create_window(window("packaged", "app://localhost/"), host.webview_content());
    ASSERT_TRUE(created.ok()) << created.error().message;
    platform::Webview& webview = (*created)->webview();
    webview.set_load_observer([&](const LoadEvent& event) {
      seen.events["packaged"].push_back(event);
      if (event.kind != LoadEvent::Kind::Finished || !seen.packaged_page.is_null()) return;
      webview.evaluate_script(
          "({href: location.href, title: document.title})", "", [&](Result<std::string> page) {
            seen.packaged_page =
                page ? json::parse(page.value()) : json{{"error", page.error().message}};
            open_bridge_probe();
          });
    });
  };

  const auto ran = host.run([&](Host& running) {
    platform::Window* main = running.shell().find_window("main");
    ASSERT_NE(main, nullptr);
    main->webview().set_load_observer([&, main](const LoadEvent& event) {
      seen.events["main"].push_back(event);
      if (event.kind != LoadEvent::Kind::Finished || !seen.main_page.is_null()) return;
      seen.main_title = main->title();
      seen.main_inner_size = main->inner_size();
      main->webview().evaluate_script(kPageProbe, "", [&](Result<std::string> page) {
        seen.main_page = page ? json::parse(page.value()) : json{{"error", page.error().message}};
        open_packaged();
      });
    });
  });
  ASSERT_TRUE(ran.ok()) << ran.error().message;
  ASSERT_FALSE(seen.timed_out) << "the windows did not finish loading in time";

  // The main window: 1600 x 900, the product's title, the service origin's page.
  EXPECT_FALSE(seen.failed("main"));
  EXPECT_EQ(seen.main_title, "Tessaloom");
  EXPECT_EQ(seen.main_inner_size, (platform::Size{1600, 900}));
  EXPECT_EQ(seen.main_page.value("href", ""), trusted_->origin + "/") << seen.main_page.dump();
  EXPECT_EQ(seen.main_page.value("title", ""), "Local service page");
  EXPECT_EQ(seen.main_page.value("innerWidth", 0), 1600);
  EXPECT_EQ(seen.main_page.value("innerHeight", 0), 900);
  // The document-start script ran before the page's first script, with no script parsed yet.
  EXPECT_TRUE(seen.main_page.value("pageSawDocumentStartMarker", false));
  EXPECT_EQ(seen.main_page.value("scriptsAtDocumentStart", -1), 0);
  EXPECT_EQ(seen.main_page.value("readyStateAtDocumentStart", ""), "loading");
  EXPECT_FALSE(seen.main_page.value("pageSawHost", true));  // no global __HOST__

  // The second webview on the app scheme got the packaged shell page, the main window never
  // asked the packaged copy for anything.
  EXPECT_FALSE(seen.failed("packaged"));
  EXPECT_EQ(seen.packaged_page.value("href", ""), "app://localhost/") << seen.packaged_page.dump();
  ASSERT_FALSE(seen.app_answers.empty());
  const auto& shell_page = seen.app_answers.front();
  EXPECT_EQ(shell_page.request.url, "app://localhost/");
  EXPECT_EQ(shell_page.request.window_label, "packaged");
  EXPECT_EQ(shell_page.request.window_origin, "app://localhost");
  EXPECT_EQ(shell_page.response.status, 200);
  const std::string index = read_text(TESSALOOM_CLIENT_INDEX_HTML);
  EXPECT_EQ(std::string(shell_page.response.body.begin(), shell_page.response.body.end()), index);
  for (const auto& answer : seen.app_answers) EXPECT_NE(answer.request.window_label, "main");

  // Page-to-host messages in an isolated world, answered from another thread or refused.
  EXPECT_FALSE(seen.failed("bridge-probe"));
  const json expected_answer = {
      {"body", {{"hello", "host"}}}, {"page", trusted_->origin + "/"}, {"window", "bridge-probe"}};
  EXPECT_EQ(seen.bridge_answers.value("resolved", json()), expected_answer)
      << seen.bridge_answers.dump();
  EXPECT_EQ(seen.bridge_answers.value("rejected", json()), "error: refused by the host");
  EXPECT_EQ(seen.page_world_sees_probe, "\"undefined\"");

  EXPECT_TRUE(seen.failed("other-certificate"));
  EXPECT_TRUE(seen.failed("other-host-name"));

  // Website data lives under the user's data folder.
  EXPECT_TRUE(fs::is_directory(home_ / "data" / "com.tessaloom.org"));
}

}  // namespace
}  // namespace tessaloom::app
