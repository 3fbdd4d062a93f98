// Page-built menus in a real WebKitGTK window: the page builds a menu through
// `__HOST_INTERNALS__`, makes it the window's bar, and choosing an item reaches the item's
// handler and the page's "menu-event" listeners. Needs a display: CTest runs it through
// scripts/with-display.sh.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "acl/permission_set.h"
#include "app/default_menu.h"
#include "app/host_bridge.h"
#include "config/host_config.h"
#include "platform/gtk/gtk_shell.h"
#include "window_harness.h"

namespace tessaloom::bridge::window_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPage = "<!doctype html><title>Menus</title><p>menus</p>";

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("tessaloom-menu-window-" + std::to_string(getpid()));
    fs::remove_all(home_);
    setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);

    auto permissions = acl::build_permission_set(
        {"https://app.workspace.example", "workspace.example", "https://localhost:3000"});
    ASSERT_TRUE(permissions) << permissions.error();
    permissions_ = std::move(*permissions);
    config::BuildSettings settings;
    settings.service_origin = "https://app.workspace.example";
    settings.registrable_domain = "workspace.example";
    settings.dev_origin = "https://localhost:3000";
    auto config = config::make_host_config(settings, {nullptr, &permissions_});
    ASSERT_TRUE(config) << config.error().message;
    config_ = std::move(*config);

    auto shell = platform::gtk::make_shell(
        {config_->identity.identifier, config_->identity.product_name, {}});
    ASSERT_TRUE(shell) << shell.error().message;
    shell_ = std::move(*shell);
    shell_->register_uri_scheme("app", pages({{"/index.html", kPage}}));
    shell_->set_menu_bar(app::default_menu(config_->identity));

    auto bridge = app::HostBridge::create(*config_, *shell_, resources_,
                                          {"window", "image", "menu", "event"}, {}, std::cerr);
    ASSERT_TRUE(bridge) << bridge.error().message;
    bridge_ = std::move(*bridge);

    platform::WindowSetup setup;
    setup.label = "main";
    setup.title = "main";
    setup.url = "app://localhost/index.html";
    auto created = shell_->create_window(setup, bridge_->webview_content("main", "main"));
    ASSERT_TRUE(created) << created.error().message;
    window_ = *created;
    ASSERT_TRUE(wait_loaded(*window_));
    // What the page hears: its item handler's calls and its "menu-event" listener's events.
    const auto listening = settle(
        page(),
        "(window.__heard = [], window.__handler = __HOST_INTERNALS__.transformCallback("
        "(id) => __heard.push(['handler', id])), __HOST_INTERNALS__.invoke('plugin:event|listen', "
        "{event: 'menu-event', handler: __HOST_INTERNALS__.transformCallback("
        "(event) => __heard.push(['event', event.payload]))}))");
    ASSERT_TRUE(listening.contains("value")) << listening;
    handler_ = evaluate(page(), "window.__handler");
  }

  // Waits until the page has heard `count` things and answers them.
  json heard(std::size_t count) {
    spin_until([&] { return evaluate(page(), "__heard.length") == count; });
    return evaluate(page(), "__heard");
  }

  void TearDown() override {
    bridge_.reset();  // its workers finish before the shell goes
    shell_.reset();
    fs::remove_all(home_);
  }

  platform::Webview& page() { return window_->webview(); }

  fs::path home_;
  acl::PermissionSet permissions_;
  std::optional<config::HostConfig> config_;
  ResourceTable resources_;
  std::unique_ptr<platform::Shell> shell_;
  std::unique_ptr<app::HostBridge> bridge_;
  platform::Window* window_ = nullptr;
  json handler_;
};

TEST_F(MenuWindowTest, PageMenuInTheWindowBarReportsActivationsAndFlipsChecks) {
  const json tools =
      invoke(page(), "plugin:menu|new",
             {{"kind", "Submenu"},
              {"options",
               {{"text", "Tools"},
                {"items",
                 {{{"id", "say-hi"}, {"text", "Say Hi"}, {"accelerator", "CmdOrCtrl+Shift+K"}},
                  {{"id", "wrap"}, {"text", "Wrap"}, {"checked", false}}}}}},
              {"handler", nullptr}});
  ASSERT_TRUE(tools.contains("value")) << tools;
  const json bar =
      invoke(page(), "plugin:menu|new",
             {{"kind", "Menu"}, {"options", {{"items", {{tools["value"][0], "Submenu"}}}}}});
  ASSERT_TRUE(bar.contains("value")) << bar;
  EXPECT_EQ(invoke(page(), "plugin:menu|set_as_window_menu",
                   {{"rid", bar["value"][0]}, {"window", "main"}}),
            (json{{"value", nullptr}}));

  // The default bar is gone from this window; the page's is there.
  EXPECT_FALSE(platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Edit", "Copy"}));
  ASSERT_TRUE(platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Tools", "Say Hi"}));
  const auto said = [](const char* who, const char* id) { return json::array({who, id}); };
  // Items built from the submenu's options have no handler of their own.
  EXPECT_EQ(heard(1), json::array({said("event", "say-hi")}));

  ASSERT_TRUE(platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Tools", "Wrap"}));
  EXPECT_EQ(heard(2).back(), said("event", "wrap"));

  // An item made with a handler: the page that made it hears the choice there too.
  const json hello = invoke(page(), "plugin:menu|new",
                            {{"kind", "MenuItem"},
                             {"options", {{"id", "hello"}, {"text", "Hello"}}},
                             {"handler", handler_}});
  ASSERT_TRUE(hello.contains("value")) << hello;
  EXPECT_EQ(invoke(page(), "plugin:menu|append",
                   {{"rid", tools["value"][0]},
                    {"kind", "Submenu"},
                    {"items", {{hello["value"][0], "MenuItem"}}}}),
            (json{{"value", nullptr}}));
  ASSERT_TRUE(spin_until([&] {
    return platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Tools", "Hello"});
  }));
  const auto after_hello = heard(4);
  EXPECT_EQ(json(std::vector<json>(after_hello.end() - 2, after_hello.end())),
            json::array({said("handler", "hello"), said("event", "hello")}));
  const json items =
      invoke(page(), "plugin:menu|items", {{"rid", tools["value"][0]}, {"kind", "Submenu"}});
  ASSERT_TRUE(items.contains("value")) << items;
  EXPECT_EQ(
      invoke(page(), "plugin:menu|is_checked", {{"rid", items["value"][1][0]}, {"kind", "Check"}}),
      (json{{"value", true}}));

  // A change shows in the bar: the renamed item is found by its new text.
  EXPECT_EQ(invoke(page(), "plugin:menu|set_text",
                   {{"rid", items["value"][0][0]}, {"kind", "MenuItem"}, {"text", "Wave"}}),
            (json{{"value", nullptr}}));
  ASSERT_TRUE(spin_until([&] {
    return platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Tools", "Wave"});
  }));
  EXPECT_EQ(heard(5).back(), said("event", "say-hi"));

  // A context menu over the page, at a point and at the pointer.
  for (const json& at : {json{{"x", 10}, {"y", 20}}, json(nullptr)}) {
    EXPECT_EQ(
        invoke(page(), "plugin:menu|popup",
               {{"rid", tools["value"][0]}, {"kind", "Submenu"}, {"window", "main"}, {"at", at}}),
        (json{{"value", nullptr}}));
  }
}

}  // namespace
}  // namespace tessaloom::bridge::window_test
