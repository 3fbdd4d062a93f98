#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/result.h"
#include "updater/http_client.h"

namespace tessaloom::updater {

// The page's `onEvent` channel: {"event": "Started", "data": {"contentLength": n|null}} with
// the first chunk, {"event": "Progress", "data": {"chunkLength": n}} for every chunk, and
// {"event": "Finished"} after the last.
using DownloadEvents = std::function<void(const nlohmann::json&)>;

// GETs the release archive into memory ("Accept: application/octet-stream" unless the
// headers name another). Any status outside 2xx fails with "Download request failed with
// status: " and the status.
Result<std::vector<std::uint8_t>> download_release(HttpRequest request,
                                                   const DownloadEvents& events);

}  // namespace tessaloom::updater
