#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "bridge/command_table.h"
#include "updater/updater.h"

namespace tessaloom::updater {

// How the "updater" commands reach the rest of the host.
struct CommandServices {
  std::shared_ptr<Updater> updater;
  // Runs a command off the main thread (the checks and downloads block on the network).
  std::function<void(std::function<void()>)> run_on_worker;
  // The page's `onEvent` channel of a call: events sent through it reach the page in order.
  // An error when the argument does not name a channel of the calling page.
  std::function<Result<DownloadEvents>(const bridge::Call&, const nlohmann::json& on_event)>
      open_channel;
};

// "plugin:updater|check", "download", "install" and "download_and_install".
void add_updater_commands(bridge::CommandTable& table, CommandServices services);

}  // namespace tessaloom::updater
