/*
 * Builds and runs the host process. start performs each set-up step in order and returns a
 * StartupFailure at the first one that fails. On success it leaves a heap-allocated Host whose
 * configuration, shell and resource table the plugins and the bridge refer to. run then drives the
 * shell's event loop and creates the start windows once the loop is ready. run_host ties the two
 * together and turns either kind of failure into one error line and status 101.
 */
#include "app/host.h"

#include <algorithm>
#include <iostream>
#include <ostream>

#include "app/default_menu.h"
#include "app/services.h"
#include "config/config_thread.h"

namespace tessaloom::app {
namespace {

// Everything after configuration is reported under the running prefix, including shell, plugin and
// bridge failures.
StartupFailure running_failed(const Error& error) {
  return {StartupFailure::Stage::Running, error.message};
}

platform::ShellOptions shell_options(const config::HostConfig& config) {
  platform::ShellOptions options;
  options.application_id = config.identity.identifier;
  options.application_name = config.identity.product_name;
  options.trusted_certificates = config.trusted_certificates;
  return options;
}

}  // namespace

std::string failure_line(const StartupFailure& failure) {
  std::string line = failure.stage == StartupFailure::Stage::Configuration
                         ? kConfigurationFailedPrefix
                         : kRunningFailedPrefix;
  line += failure.message;
  // Keeps the report to one line even for multi-line messages.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

Host::Host(Token, PluginRegistry plugins, config::HostConfig config)
    : plugins_(std::move(plugins)), config_(std::move(config)) {}

std::variant<std::unique_ptr<Host>, StartupFailure> Host::start(const HostParts& parts) {
  // 1. The application builder, with the window shell's defaults.
  PluginRegistry plugins;

  // 2. The native services; a later registration of a name replaces the earlier one.
  if (parts.services) {
    // Services are only added here, not initialised; they wait for initialise_pending below.
    for (auto& service : parts.services()) plugins.add(std::move(service));
  }

  // 3. The configuration, on its own thread with a large stack.
  auto config = config::materialise_config([&]() -> Result<config::HostConfig> {
    return config::make_host_config(parts.build_settings(), parts.tables);
  });
  // Configuration errors are the only ones reported with the configuration prefix.
  if (!config) return StartupFailure{StartupFailure::Stage::Configuration, config.error().message};
  // The Host is built on the heap before anything takes references to its members, so the context
  // and bridge below keep valid references when the unique_ptr is returned.
  auto host = std::make_unique<Host>(Token{}, std::move(plugins), std::move(*config));

  // 4. The window shell's event loop; menu activations reach it as events of the loop.
  auto shell = parts.make_shell(shell_options(host->config_));
  if (!shell) return running_failed(shell.error());
  host->shell_ = std::move(*shell);
  // The handler is built from the host's own configuration, which lives as long as the host.
  if (parts.app_scheme) host->shell_->register_uri_scheme("app", parts.app_scheme(host->config_));

  // 5. The application menu.
  host->shell_->set_menu_bar(default_menu(host->config_.identity));

  // 6. and 7. The built-in groups, then (after the shared state, which the host owns) the
  // channel group; each is initialised as it is registered.
  const HostContext context{host->config_, *host->shell_, host->resources_};
  // Stops at the first group that fails; the partly built host is then destroyed as the failure is
  // returned.
  for (const auto name : kBuiltinGroups) {
    auto added =
        host->plugins_.add_initialised(std::make_unique<NamedGroup>(std::string(name)), context);
    if (!added) return running_failed(added.error());
  }
  auto channel = host->plugins_.add_initialised(
      std::make_unique<NamedGroup>(std::string(kChannelGroup)), context);
  if (!channel) return running_failed(channel.error());

  // 8. The native services, in registration order.
  if (auto initialised = host->plugins_.initialise_pending(context); !initialised) {
    return running_failed(initialised.error());
  }

  // The page bridge over the registered groups.
  auto bridge = HostBridge::create(host->config_, *host->shell_, host->plugins_.names(),
                                   host->plugins_.page_scripts(), std::cerr, host->resources_);
  if (!bridge) return running_failed(bridge.error());
  host->bridge_ = std::move(*bridge);
  return host;
}

platform::WebviewContent Host::webview_content() const {
  return platform::WebviewContent{plugins_.page_scripts(), {}, {}};
}

platform::WebviewContent Host::webview_content(const platform::WindowSetup& setup) {
  // Before the bridge exists, only the page scripts are served.
  if (!bridge_) return webview_content();
  return bridge_->webview_content(setup.label,
                                  setup.webview_label.empty() ? setup.label : setup.webview_label);
}

Result<void> Host::create_start_windows() {
  for (const auto& window : config_.windows) {
    // Windows are created in configuration order; the first failure stops the loop, and windows
    // already created stay.
    if (!window.create_at_start) continue;
    if (auto created = shell_->create_window(window.setup, webview_content(window.setup));
        !created) {
      return created.error();
    }
  }
  return {};
}

Result<void> Host::run(std::function<void(Host&)> after_windows) {
  // Window creation and after_windows run inside the callback the shell calls once its loop is
  // ready; a failed creation is returned from it, and after_windows is then skipped.
  return shell_->run([this, after = std::move(after_windows)]() -> Result<void> {
    if (auto created = create_start_windows(); !created) return created;
    if (after) after(*this);
    return {};
  });
}

int run_host(const HostParts& parts, std::ostream& errors) {
  auto started = Host::start(parts);
  if (const auto* failure = std::get_if<StartupFailure>(&started)) {
    errors << failure_line(*failure) << std::endl;
    return kStartupFailureStatus;
  }
  // The host stays owned by started until run_host returns, so it outlives the loop.
  if (auto ran = std::get<std::unique_ptr<Host>>(started)->run(); !ran) {
    errors << failure_line(running_failed(ran.error())) << std::endl;
    return kStartupFailureStatus;
  }
  return 0;
}

}  // namespace tessaloom::app
