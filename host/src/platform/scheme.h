#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tessaloom::platform {

using Header = std::pair<std::string, std::string>;

// One request a webview makes to a URL of a custom scheme.
struct SchemeRequest {
  std::string url;
  std::string method;
  std::vector<Header> headers;
  // Scheme, host and port of the URL the requesting window was created with.
  std::string window_origin;
  std::string window_label;
  std::string webview_label;
};

struct SchemeResponse {
  int status = 200;
  std::vector<Header> headers;
  std::vector<std::uint8_t> body;
};

// Called on the main thread.
using SchemeHandler = std::function<SchemeResponse(const SchemeRequest&)>;

}  // namespace tessaloom::platform
