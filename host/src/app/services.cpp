/*
 * Builds the native service plugins. The updater checks its configuration when initialised, while
 * shell, opener and notification need no settings and differ only in the page script each
 * contributes. Each call to native_services returns fresh instances in a fixed order, ready to be
 * registered.
 */
#include "app/services.h"

#include "bridge/page_scripts.h"

namespace tessaloom::app {
namespace {

// A service whose whole setup is the script it places in every page.
class ScriptedService final : public NamedGroup {
 public:
  ScriptedService(std::string name, platform::UserScript script)
      : NamedGroup(std::move(name)), script_(std::move(script)) {}
  // Each call returns a copy of the stored script as a one-element list.
  std::vector<platform::UserScript> page_scripts() const override { return {script_}; }

 private:
  platform::UserScript script_;
};

}  // namespace

Result<void> UpdaterService::initialise(const HostContext& context) {
  // Start-up stops with whatever error the settings check reports.
  return config::check_updater_settings(context.config.updater);
}

std::vector<std::unique_ptr<Plugin>> native_services() {
  std::vector<std::unique_ptr<Plugin>> services;
  services.push_back(std::make_unique<UpdaterService>());
  services.push_back(std::make_unique<ScriptedService>("shell", bridge::shell_link_script()));
  services.push_back(std::make_unique<ScriptedService>("opener", bridge::opener_link_script()));
  services.push_back(
      std::make_unique<ScriptedService>("notification", bridge::notification_script()));
  return services;
}

}  // namespace tessaloom::app
