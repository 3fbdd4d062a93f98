#include "config/host_config.h"

#include <gtest/gtest.h>

namespace tessaloom::config {
namespace {

BuildSettings defaults() {
  BuildSettings settings;
  settings.service_origin = "https://localhost:3000";
  settings.registrable_domain = "localhost";
  settings.dev_origin = "https://localhost:3000";
  return settings;
}

TEST(HostConfig, IdentityIsTheProducts) {
  const auto config = make_host_config(defaults(), {});
  ASSERT_TRUE(config.ok());
  EXPECT_EQ(config->identity.product_name, "Tessaloom");
  EXPECT_EQ(config->identity.version, "3.1.53");
  EXPECT_EQ(config->identity.identifier, "com.tessaloom.org");
}

TEST(HostConfig, OnlyTheMainWindowOpensAtStartOnTheServiceOrigin) {
  auto settings = defaults();
  settings.service_origin = "https://app.example.com";
  const auto config = make_host_config(settings, {});
  ASSERT_TRUE(config.ok());
  ASSERT_EQ(config->windows.size(), 1u);
  const auto& main = config->windows.front();
  EXPECT_TRUE(main.create_at_start);
  EXPECT_EQ(main.setup.label, "main");
  EXPECT_EQ(main.setup.title, "Tessaloom");
  EXPECT_EQ(main.setup.url, "https://app.example.com/");
  EXPECT_EQ(main.setup.inner_size, (platform::Size{1600, 900}));
  EXPECT_FALSE(main.setup.position.has_value());
  EXPECT_FALSE(main.setup.center);
  EXPECT_TRUE(main.setup.resizable && main.setup.maximizable && main.setup.minimizable &&
              main.setup.closable && main.setup.visible && main.setup.focus &&
              main.setup.decorations && main.setup.drag_drop_enabled);
  EXPECT_FALSE(main.setup.fullscreen || main.setup.maximized || main.setup.always_on_top ||
               main.setup.skip_taskbar);
  EXPECT_FALSE(main.setup.zoom_hotkeys_enabled);
  EXPECT_FALSE(main.setup.incognito);  // website data persists
  EXPECT_FALSE(main.setup.user_agent.has_value());
}

TEST(HostConfig, UpdaterEndpointDefaultsToTheServiceOriginsMetadata) {
  auto settings = defaults();
  settings.updater_pubkey = "dW50cnVzdGVk";
  const auto config = make_host_config(settings, {});
  ASSERT_TRUE(config.ok());
  EXPECT_EQ(config->updater.endpoints,
            std::vector<std::string>{"https://localhost:3000/update-metadata.json"});
  EXPECT_EQ(config->updater.pubkey, "dW50cnVzdGVk");
  EXPECT_FALSE(config->updater.dangerous_insecure_transport_protocol);
  EXPECT_EQ(config->updater.windows_install_mode, "passive");

  settings.updater_endpoints = {"https://u1.example/m.json", "https://u2.example/m.json"};
  EXPECT_EQ(make_host_config(settings, {})->updater.endpoints, settings.updater_endpoints);
}

TEST(HostConfig, NothingBeyondTheBridgeObjectIsInjectedAndNoPolicyIsSet) {
  const auto config = make_host_config(defaults(), {});
  ASSERT_TRUE(config.ok());
  EXPECT_FALSE(config->security.content_security_policy.has_value());
  EXPECT_FALSE(config->security.global_bridge_namespace);
  EXPECT_FALSE(config->security.freeze_prototype);
  EXPECT_FALSE(config->security.asset_protocol);
}

TEST(HostConfig, DevelopmentCertificateIsTrustedForTheDevelopmentHostOnly) {
  auto settings = defaults();
  EXPECT_TRUE(make_host_config(settings, {})->trusted_certificates.empty());
  settings.dev_origin = "https://dev.example.test:3000";
  settings.dev_certificate_pem = "-----BEGIN CERTIFICATE-----\n...";
  const auto config = make_host_config(settings, {});
  ASSERT_TRUE(config.ok());
  ASSERT_EQ(config->trusted_certificates.size(), 1u);
  EXPECT_EQ(config->trusted_certificates[0].host, "dev.example.test");
  // The updater trusts it exactly as the windows do.
  ASSERT_EQ(config->updater.trusted_certificates.size(), 1u);
  EXPECT_EQ(config->updater.trusted_certificates[0].host, "dev.example.test");
  EXPECT_EQ(config->updater.trusted_certificates[0].pem, settings.dev_certificate_pem);
}

TEST(HostConfig, OriginSettingsThatAreNotHttpsOriginsFailMaterialising) {
  struct Case {
    const char* service;
    const char* dev;
    const char* error;
  } cases[] = {
      {"http://localhost:3000", "https://localhost:3000",
       "the service origin `http://localhost:3000` is not an https origin"},
      {"https://localhost:3000/app", "https://localhost:3000",
       "the service origin `https://localhost:3000/app` is not an https origin"},
      {"localhost:3000", "https://localhost:3000",
       "the service origin `localhost:3000` is not an https origin"},
      {"https://localhost:3000", "https://localhost:3000?x",
       "the development origin `https://localhost:3000?x` is not an https origin"},
  };
  for (const auto& c : cases) {
    auto settings = defaults();
    settings.service_origin = c.service;
    settings.dev_origin = c.dev;
    const auto config = make_host_config(settings, {});
    ASSERT_FALSE(config.ok()) << c.service;
    EXPECT_EQ(config.error().message, c.error);
  }
  auto trailing_slash = defaults();
  trailing_slash.service_origin = "https://localhost:3000/";
  EXPECT_EQ(make_host_config(trailing_slash, {})->windows[0].setup.url, "https://localhost:3000/");
}

}  // namespace
}  // namespace tessaloom::config
