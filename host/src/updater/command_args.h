#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "updater/http_client.h"

namespace tessaloom::updater {

using Rid = std::uint32_t;

// The arguments of "plugin:updater|check".
struct CheckArgs {
  Headers headers{};
  std::optional<std::chrono::milliseconds> timeout{};
  std::optional<std::string> proxy{};
  std::optional<std::string> target{};  // the page's own platform key
  bool allow_downgrades = false;
};

// The arguments of "download" and "download_and_install" (besides the `onEvent` channel,
// which the bridge turns into the events callback).
struct DownloadArgs {
  Rid rid = 0;
  std::optional<Headers> headers{};  // replace the check's headers when given
  std::optional<std::chrono::milliseconds> timeout{};
};

struct InstallArgs {
  Rid update_rid = 0;
  Rid bytes_rid = 0;
};

// Read a call's JSON arguments; a failure names the argument and the command, as every
// bridge command does: "invalid args `rid` for command `download`: missing required key rid".
Result<CheckArgs> parse_check_args(const nlohmann::json& args);
Result<DownloadArgs> parse_download_args(const nlohmann::json& args, std::string_view command);
Result<InstallArgs> parse_install_args(const nlohmann::json& args);

}  // namespace tessaloom::updater
