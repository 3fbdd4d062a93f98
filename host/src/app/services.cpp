#include "app/services.h"

namespace tessaloom::app {

Result<void> UpdaterService::initialise(const HostContext& context) {
  return config::check_updater_settings(context.config.updater);
}

std::vector<std::unique_ptr<Plugin>> native_services() {
  std::vector<std::unique_ptr<Plugin>> services;
  services.push_back(std::make_unique<UpdaterService>());
  services.push_back(std::make_unique<NamedGroup>("shell"));
  services.push_back(std::make_unique<NamedGroup>("opener"));
  services.push_back(std::make_unique<NamedGroup>("notification"));
  return services;
}

}  // namespace tessaloom::app
