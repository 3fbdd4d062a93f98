#include <gtest/gtest.h>
#include <pthread.h>

#include <sstream>
#include <thread>

#include "app/default_menu.h"
#include "headless_host.h"

namespace tessaloom::app {
namespace {

using testing::HeadlessHostParts;
using testing::start_or_die;

// A service that only says when it was initialised and what it saw then.
class Recorder final : public Plugin {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  const std::string& name() const override { return name_; }
  Result<void> initialise(const HostContext& context) override {
    auto& shell = static_cast<platform::headless::HeadlessShell&>(context.shell);
    log_.push_back(name_ + (shell.menu_bar() ? " after menu" : " before menu"));
    return {};
  }
  std::vector<platform::UserScript> page_scripts() const override {
    return {{"window.__from_" + name_ + " = true;", "", true}};
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(Startup, GroupsAreRegisteredServicesFirstThenBuiltInsThenChannel) {
  HeadlessHostParts headless;
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->plugins().names(),
            (std::vector<std::string>{"updater", "shell", "opener", "notification", "path", "event",
                                      "window", "webview", "app", "resources", "image", "menu",
                                      "channel"}));
  EXPECT_EQ(host->plugins().find("tray"), nullptr);  // granted, but never registered
}

TEST(Startup, LaterServiceWithAUsedNameReplacesTheEarlierAndGoesLast) {
  HeadlessHostParts headless;
  std::vector<std::string> log;
  headless.parts.services = [&] {
    std::vector<std::unique_ptr<Plugin>> services;
    services.push_back(std::make_unique<Recorder>("updater", log));
    services.push_back(std::make_unique<Recorder>("shell", log));
    services.push_back(std::make_unique<Recorder>("opener", log));
    services.push_back(std::make_unique<Recorder>("notification", log));
    services.push_back(std::make_unique<Recorder>("shell", log));
    return services;
  };
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  const auto names = host->plugins().names();
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"updater", "opener", "notification", "shell"}));
  EXPECT_EQ(std::count(names.begin(), names.end(), "shell"), 1);
  // Services are initialised once, in registration order, after the menu is installed.
  EXPECT_EQ(log, (std::vector<std::string>{"updater after menu", "opener after menu",
                                           "notification after menu", "shell after menu"}));
}

TEST(Startup, ConfigurationIsMaterialisedOnItsOwnLargeStackThread) {
  HeadlessHostParts headless;
  std::thread::id built_on;
  std::size_t stack = 0;
  headless.parts.build_settings = [&] {
    built_on = std::this_thread::get_id();
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    return testing::local_settings();
  };
  ASSERT_TRUE(start_or_die(headless.parts));
  EXPECT_NE(built_on, std::this_thread::get_id());
  EXPECT_EQ(stack, 8u * 1024 * 1024);
}

TEST(Startup, ApplicationMenuHasTheProductMenuFirstAndStandardMenusAfter) {
  HeadlessHostParts headless;
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  const auto& bar = headless.shell->menu_bar();
  ASSERT_TRUE(bar.has_value());

  std::vector<std::string> titles;
  for (const auto& menu : bar->menus) {
    std::string items;
    for (const auto& item : menu.items) {
      items += (item.action == platform::MenuAction::Separator ? "—" : item.text) + ";";
    }
    titles.push_back(menu.title + ": " + items);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "Tessaloom: About Tessaloom;—;Services;—;Hide Tessaloom;Hide Others;—;"
                        "Quit Tessaloom;",
                        "File: Close Window;",
                        "Edit: Undo;Redo;—;Cut;Copy;Paste;Select All;",
                        "View: Toggle Full Screen;",
                        "Window: Minimize;Zoom;—;Close Window;",
                        "Help: ",
                    }));
  EXPECT_EQ(bar->menus[4].role, platform::MenuRole::Window);
  EXPECT_EQ(bar->menus[5].role, platform::MenuRole::Help);
  for (const auto& menu : bar->menus) {
    for (const auto& item : menu.items) {
      EXPECT_NE(item.action, platform::MenuAction::Custom) << item.text;  // all standard
    }
  }
}

TEST(Startup, AboutShowsTheProductNameAndVersion) {
  HeadlessHostParts headless;
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  ASSERT_TRUE(host->run([&](Host&) {
                    ASSERT_TRUE(headless.shell->activate_menu_item("Tessaloom", "About Tessaloom"));
                  })
                  .ok());
  ASSERT_TRUE(headless.shell->about_shown().has_value());
  EXPECT_EQ(headless.shell->about_shown()->name, "Tessaloom");
  EXPECT_EQ(headless.shell->about_shown()->version, "3.1.53");
}

TEST(Startup, QuitFromTheMenuEndsTheLoop) {
  HeadlessHostParts headless;
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  headless.shell->set_return_when_idle(false);  // only Quit may end it
  ASSERT_TRUE(host->run([&](Host&) {
                    ASSERT_TRUE(headless.shell->activate_menu_item("Tessaloom", "Quit Tessaloom"));
                  })
                  .ok());
  EXPECT_EQ(headless.shell->performed_actions().back(), platform::MenuAction::Quit);
}

TEST(Startup, NoWindowExistsUntilTheLoopIsReadyThenOnlyMainAtTheServiceOrigin) {
  HeadlessHostParts headless;
  headless.parts.build_settings = [] {
    auto settings = testing::local_settings();
    settings.service_origin = "https://app.example.com";
    return settings;
  };
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  EXPECT_TRUE(headless.shell->window_labels().empty());
  ASSERT_TRUE(host->run().ok());

  EXPECT_EQ(headless.shell->window_labels(), std::vector<std::string>{"main"});
  auto* main = headless.shell->window("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->title(), "Tessaloom");
  EXPECT_EQ(main->inner_size(), (platform::Size{1600, 900}));
  EXPECT_TRUE(main->is_visible());
  EXPECT_EQ(headless.shell->focused_window(), "main");
  EXPECT_FALSE(main->setup().zoom_hotkeys_enabled);
  EXPECT_FALSE(main->setup().incognito);
  EXPECT_EQ(main->headless_webview().navigations(),
            std::vector<std::string>{"https://app.example.com/"});
  EXPECT_EQ(main->origin(), "https://app.example.com");
}

TEST(Startup, ShellIsOpenedForTheProductWithTheDevelopmentCertificate) {
  HeadlessHostParts headless;
  headless.parts.build_settings = [] {
    auto settings = testing::local_settings();
    settings.dev_certificate_pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    return settings;
  };
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  const auto& options = headless.shell->options();
  EXPECT_EQ(options.application_id, "com.tessaloom.org");
  EXPECT_EQ(options.application_name, "Tessaloom");
  ASSERT_EQ(options.trusted_certificates.size(), 1u);
  EXPECT_EQ(options.trusted_certificates[0].host, "localhost");
}

TEST(Startup, EveryWebviewGetsTheServicesPageScriptsInRegistrationOrder) {
  HeadlessHostParts headless;
  std::vector<std::string> log;
  headless.parts.services = [&] {
    std::vector<std::unique_ptr<Plugin>> services;
    services.push_back(std::make_unique<Recorder>("shell", log));
    services.push_back(std::make_unique<Recorder>("opener", log));
    services.push_back(std::make_unique<Recorder>("notification", log));
    return services;
  };
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  ASSERT_TRUE(host->run().ok());
  std::vector<std::string> sources;
  for (const auto& script : headless.shell->window("main")->headless_webview().content().scripts) {
    sources.push_back(script.source);
  }
  EXPECT_EQ(sources,
            (std::vector<std::string>{"window.__from_shell = true;", "window.__from_opener = true;",
                                      "window.__from_notification = true;"}));
}

TEST(Startup, AppSchemeIsRegisteredBeforeTheFirstWindowAndSeesWindowOrigins) {
  HeadlessHostParts headless;
  std::vector<platform::SchemeRequest> requests;
  headless.parts.app_scheme = [&](const config::HostConfig&) -> platform::SchemeHandler {
    return [&](const platform::SchemeRequest& request) {
      requests.push_back(request);
      return platform::SchemeResponse{200, {}, {}};
    };
  };
  const auto host = start_or_die(headless.parts);
  ASSERT_TRUE(host);
  ASSERT_NE(headless.shell->scheme_handler("app"), nullptr);
  ASSERT_TRUE(host->run([](Host& running) {
                    platform::WindowSetup packaged;
                    packaged.label = "packaged";
                    packaged.url = "app://localhost/";
                    ASSERT_TRUE(
                        running.shell().create_window(packaged, running.webview_content()).ok());
                  })
                  .ok());
  ASSERT_EQ(requests.size(), 1u);  // the main window never asks the packaged copy
  EXPECT_EQ(requests[0].window_label, "packaged");
  EXPECT_EQ(requests[0].window_origin, "app://localhost");
}

struct ExitCase {
  const char* name;
  std::function<void(HeadlessHostParts&)> arrange;
  const char* line;
  bool shell_made;
};

TEST(Startup, FailuresWriteOneLineAndExitWith101) {
  const ExitCase cases[] = {
      {"configuration",
       [](HeadlessHostParts& h) {
         h.parts.build_settings = [] {
           auto settings = testing::local_settings();
           settings.service_origin = "http://localhost:3000";
           return settings;
         };
       },
       "failed to create the compiled-in configuration: the service origin "
       "`http://localhost:3000` is not an https origin\n",
       false},
      {"configuration thread",
       [](HeadlessHostParts& h) {
         h.parts.build_settings = []() -> config::BuildSettings {
           throw std::runtime_error("generated table is corrupt");
         };
       },
       "failed to create the compiled-in configuration: generated table is corrupt\n", false},
      {"event loop",
       [](HeadlessHostParts& h) {
         h.parts.make_shell =
             [](const platform::ShellOptions&) -> Result<std::unique_ptr<platform::Shell>> {
           return fail("cannot open a display");
         };
       },
       "error while running the application: cannot open a display\n", false},
      {"insecure updater endpoint",
       [](HeadlessHostParts& h) {
         h.parts.build_settings = [] {
           auto settings = testing::local_settings();
           settings.updater_endpoints = {"http://localhost:3000/update-metadata.json"};
           return settings;
         };
       },
       "error while running the application: The configured updater endpoint must use a secure "
       "protocol like `https`.\n",
       true},
      {"multi-line error",
       [](HeadlessHostParts& h) {
         h.parts.make_shell =
             [](const platform::ShellOptions&) -> Result<std::unique_ptr<platform::Shell>> {
           return fail("first\nsecond\r\nthird");
         };
       },
       "error while running the application: first second  third\n", false},
  };
  for (const auto& c : cases) {
    HeadlessHostParts headless;
    c.arrange(headless);
    std::ostringstream errors;
    EXPECT_EQ(run_host(headless.parts, errors), 101) << c.name;
    EXPECT_EQ(errors.str(), c.line) << c.name;
    EXPECT_EQ(headless.shells_made > 0, c.shell_made) << c.name;
  }
}

TEST(Startup, InsecureEndpointIsAcceptedWhenPlainHttpIsExplicitlyAllowed) {
  HeadlessHostParts headless;
  headless.parts.build_settings = [] {
    auto settings = testing::local_settings();
    settings.updater_endpoints = {"http://localhost:3000/update-metadata.json"};
    settings.updater_insecure_transport = true;
    return settings;
  };
  std::ostringstream errors;
  EXPECT_EQ(run_host(headless.parts, errors), 0);
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace tessaloom::app
