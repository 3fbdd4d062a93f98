#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/host_bridge.h"
#include "app/plugin.h"
#include "bridge/resource_table.h"
#include "config/build_settings.h"
#include "config/host_config.h"
#include "platform/result.h"
#include "platform/shell.h"

namespace tessaloom::app {

using ShellFactory =
    std::function<Result<std::unique_ptr<platform::Shell>>(const platform::ShellOptions&)>;

// What the host is assembled from; main() passes the compiled-in parts and the real window
// shell, tests a headless shell or their own services.
struct HostParts {
  std::function<config::BuildSettings()> build_settings;
  config::CompiledTables tables;
  ShellFactory make_shell;
  // The native services of step 2, in registration order.
  std::function<std::vector<std::unique_ptr<Plugin>>()> services;
  // Answers the app scheme in every webview; none: the scheme is not served.
  std::function<platform::SchemeHandler(const config::HostConfig&)> app_scheme;
  // Where the running executable is; none: the process's own.
  ExecutableLocator locate_executable;
};

// Start-up fails in one of two ways, each reported with its own fixed prefix.
struct StartupFailure {
  enum class Stage { Configuration, Running };
  Stage stage;
  std::string message;
};

inline constexpr int kStartupFailureStatus = 101;
inline constexpr const char* kConfigurationFailedPrefix =
    "failed to create the compiled-in configuration: ";
inline constexpr const char* kRunningFailedPrefix = "error while running the application: ";

// The single stderr line for a failure (line breaks in the message become spaces).
std::string failure_line(const StartupFailure& failure);

// The assembled host: plugins, configuration, shared state and the window shell.
class Host {
 public:
  // Start-up steps 1 to 8, on the main thread, before any window exists.
  static std::variant<std::unique_ptr<Host>, StartupFailure> start(const HostParts& parts);

  // Step 9: runs the event loop; once it is ready, creates every window of the configuration
  // marked created-at-start, then calls `after_windows` (if given). Returns when the loop
  // ends.
  Result<void> run(std::function<void(Host&)> after_windows = {});

  // The plugins' page scripts in registration order.
  platform::WebviewContent webview_content() const;
  // What the webview of a window with `setup` gets: the page bridge with its labels, then the
  // plugins' page scripts.
  platform::WebviewContent webview_content(const platform::WindowSetup& setup);

  const config::HostConfig& config() const { return config_; }
  const PluginRegistry& plugins() const { return plugins_; }
  platform::Shell& shell() { return *shell_; }
  bridge::ResourceTable& resources() { return resources_; }

 private:
  struct Token {};

 public:
  Host(Token, PluginRegistry plugins, config::HostConfig config);

 private:
  Result<void> create_start_windows();

  PluginRegistry plugins_;
  config::HostConfig config_;
  std::unique_ptr<platform::Shell> shell_;
  bridge::ResourceTable resources_;
  std::unique_ptr<HostBridge> bridge_;  // destroyed before the shell it uses
};

// The whole process: start, run, and on failure one line on `errors` and status 101.
int run_host(const HostParts& parts, std::ostream& errors);

}  // namespace tessaloom::app
