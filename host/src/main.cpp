// The Tessaloom desktop host: no command-line options, no environment of its own.
#include <iostream>

#include "acl/permission_set.h"
#include "app/app_scheme.h"
#include "app/host.h"
#include "app/services.h"
#include "assets/packaged_assets.h"
#include "config/build_settings.h"
#include "platform/gtk/gtk_shell.h"

// Wires the GTK shell, the compiled build settings, the linked tables and the native services into
// run_host, which reports to standard error and returns the exit status.
int main() {
  using namespace tessaloom;
  app::HostParts parts;
  parts.build_settings = config::compiled_build_settings;
  parts.tables = {.packaged_assets = &assets::packaged_assets(),
                  .permission_set = &acl::compiled_permission_set()};
  parts.make_shell = platform::gtk::make_shell;
  parts.services = app::native_services;
  // The handler dereferences packaged_assets, which is set here through parts.tables.
  parts.app_scheme = [](const config::HostConfig& config) {
    return app::app_scheme_handler(*config.packaged_assets);
  };
  return app::run_host(parts, std::cerr);
}
