// Page-built menus in a real WebKitGTK window: the page builds a menu through
// `__HOST_INTERNALS__`, makes it the window's bar, and choosing an item reaches the host's
// activation hook. Needs a display: CTest runs it through scripts/with-display.sh.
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
#include "window_test_support.h"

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

    auto bridge = app::HostBridge::create(*config_, *shell_, {"window", "image", "menu"}, {},
                                          std::cerr, resources_);
    ASSERT_TRUE(bridge) << bridge.error().message;
    bridge_ = std::move(*bridge);
    bridge_->set_menu_activation_hook(
        [this](const MenuItemActivated& item) { activations_.push_back(item); });

    platform::WindowSetup setup;
    setup.label = "main";
    setup.title = "main";
    setup.url = "app://localhost/index.html";
    auto created = shell_->create_window(setup, bridge_->webview_content("main", "main"));
    ASSERT_TRUE(created) << created.error().message;
    window_ = *created;
    ASSERT_TRUE(spin_until([&] {
      return evaluate(window_->webview(),
                      "location.href !== 'about:blank' && document.readyState === 'complete'") ==
             true;
    }));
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
  std::vector<MenuItemActivated> activations_;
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
              {"handler", 42}});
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
  ASSERT_TRUE(spin_until([&] { return !activations_.empty(); }));
  EXPECT_EQ(activations_[0].id, "say-hi");
  EXPECT_EQ(activations_[0].window_label, "main");

  ASSERT_TRUE(platform::gtk::activate_menu_item_for_testing(*shell_, "main", {"Tools", "Wrap"}));
  ASSERT_TRUE(spin_until([&] { return activations_.size() == 2; }));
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
  ASSERT_TRUE(spin_until([&] { return activations_.size() == 3; }));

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
