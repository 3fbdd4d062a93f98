#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/host_config.h"
#include "platform/result.h"
#include "platform/shell.h"

namespace tessaloom::bridge {
class ResourceTable;
}

namespace tessaloom::app {

// What plugins are initialised with: the configuration and the state the built-in groups
// share. Everything here outlives every plugin.
struct HostContext {
  const config::HostConfig& config;
  platform::Shell& shell;
  bridge::ResourceTable& resources;
};

// A named group of bridge commands: a native service ("updater", "shell", ...) or a
// built-in group ("window", "menu", ...). Commands are addressed as
// "plugin:" + name + "|" + command.
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual const std::string& name() const = 0;
  // Reads the plugin's own settings; an error ends start-up.
  virtual Result<void> initialise(const HostContext& context) = 0;
  // Placed at the start of every page, in plugin registration order.
  virtual std::vector<platform::UserScript> page_scripts() const { return {}; }
};

// Plugins in registration order, at most one per name.
class PluginRegistry {
 public:
  // A plugin whose name is already registered replaces the earlier one and goes last.
  void add(std::unique_ptr<Plugin> plugin);
  // Adds and initialises at once, as the built-in groups are.
  Result<void> add_initialised(std::unique_ptr<Plugin> plugin, const HostContext& context);
  // Initialises, in registration order, every plugin not initialised yet; stops at the first
  // error.
  Result<void> initialise_pending(const HostContext& context);

  std::vector<std::string> names() const;
  Plugin* find(std::string_view name) const;
  std::vector<platform::UserScript> page_scripts() const;

 private:
  struct Entry {
    std::unique_ptr<Plugin> plugin;
    bool initialised = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace tessaloom::app
