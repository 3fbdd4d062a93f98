#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_table.h"

namespace tessaloom::assets {

struct Response {
  int status;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

// Answers one request of a webview on the app scheme from the packaged table
// (never from disk). Every method gets the same answer, so only the URL
// matters. `window_origin` is the origin of the URL the requesting window was
// created with; it is echoed as Access-Control-Allow-Origin.
Response answer_app_request(const AssetTable& table, std::string_view request_url,
                            std::string_view window_origin);

}  // namespace tessaloom::assets
