#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/services.h"
#include "platform/headless/headless_shell.h"

namespace tessaloom::app::testing {

inline config::BuildSettings local_settings() {
  config::BuildSettings settings;
  settings.service_origin = "https://localhost:3000";
  settings.registrable_domain = "localhost";
  settings.dev_origin = "https://localhost:3000";
  return settings;
}

// Host parts with the headless shell; the shell stays reachable through `shell` while the
// host that owns it lives.
struct HeadlessHostParts {
  HostParts parts;
  platform::headless::HeadlessShell* shell = nullptr;
  int shells_made = 0;

  HeadlessHostParts() {
    parts.build_settings = local_settings;
    parts.services = native_services;
    parts.make_shell =
        [this](const platform::ShellOptions& options) -> Result<std::unique_ptr<platform::Shell>> {
      auto made = std::make_unique<platform::headless::HeadlessShell>(options);
      shell = made.get();
      ++shells_made;
      return std::unique_ptr<platform::Shell>(std::move(made));
    };
  }
};

inline std::unique_ptr<Host> start_or_die(const HostParts& parts) {
  auto started = Host::start(parts);
  if (auto* failure = std::get_if<StartupFailure>(&started)) {
    ADD_FAILURE() << failure_line(*failure);
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<Host>>(started));
}

}  // namespace tessaloom::app::testing
