#include "config/updater_settings.h"

#include <gtest/gtest.h>

namespace tessaloom::config {
namespace {

constexpr const char* kInsecure =
    "The configured updater endpoint must use a secure protocol like `https`.";

TEST(UpdaterSettings, StartUpRefusesAnyEndpointThatIsNotHttps) {
  struct Case {
    std::vector<std::string> endpoints;
    bool insecure_allowed;
    bool accepted;
  } cases[] = {
      {{"https://localhost:3000/update-metadata.json"}, false, true},
      {{"HTTPS://updates.example.com/{{target}}/{{current_version}}"}, false, true},
      {{}, false, true},  // an empty list fails the check later, not start-up
      {{"http://localhost:3000/update-metadata.json"}, false, false},
      {{"https://a.example/m.json", "http://b.example/m.json"}, false, false},
      {{"ftp://updates.example.com/m.json"}, false, false},
      {{"httpss://updates.example.com/m.json"}, false, false},
      {{"//updates.example.com/m.json"}, false, false},
      {{"updates.example.com/https://m.json"}, false, false},
      {{""}, false, false},
      {{"http://localhost:3000/update-metadata.json"}, true, true},
  };
  for (const auto& c : cases) {
    UpdaterSettings settings;
    settings.endpoints = c.endpoints;
    settings.dangerous_insecure_transport_protocol = c.insecure_allowed;
    const auto checked = check_updater_settings(settings);
    EXPECT_EQ(checked.ok(), c.accepted) << (c.endpoints.empty() ? "(none)" : c.endpoints.back());
    if (!checked.ok()) {
      EXPECT_EQ(checked.error().message, kInsecure);
    }
  }
}

}  // namespace
}  // namespace tessaloom::config
