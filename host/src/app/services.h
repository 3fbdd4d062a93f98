#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/plugin.h"

namespace tessaloom::app {

// A plugin that is only its name until its commands are added; the built-in groups and
// the services without settings start this way.
class NamedGroup : public Plugin {
 public:
  explicit NamedGroup(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  Result<void> initialise(const HostContext&) override { return {}; }

 private:
  std::string name_;
};

// The update installer ("updater"): refuses to start with settings it cannot use safely.
class UpdaterService final : public NamedGroup {
 public:
  UpdaterService() : NamedGroup("updater") {}
  Result<void> initialise(const HostContext& context) override;
};

// The native services in their registration order: updater, shell, opener, notification.
std::vector<std::unique_ptr<Plugin>> native_services();

// The built-in command groups, in registration order.
inline constexpr std::array<std::string_view, 8> kBuiltinGroups = {
    "path", "event", "window", "webview", "app", "resources", "image", "menu"};

// Streams command data back to pages (update downloads); registered after the shared state.
inline constexpr std::string_view kChannelGroup = "channel";

}  // namespace tessaloom::app
