#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::platform {

// The scheme, host and port of an absolute URL, as a browser compares origins.
struct Origin {
  std::string scheme;                 // lower case
  std::string host;                   // lower case; IPv6 hosts keep their brackets
  std::optional<std::uint16_t> port;  // absent when not given or the scheme's default

  // "scheme://host[:port]".
  std::string serialise() const;
  bool operator==(const Origin&) const = default;
};

// The scheme a URL starts with, in lower case ("HTTPS://a/" -> "https"); empty when the text
// does not start with a valid scheme and ":".
std::string url_scheme(std::string_view url);

// Reads the origin of an absolute hierarchical URL ("scheme://authority..."). User
// information is dropped and a scheme's default port is elided.
Result<Origin> parse_origin(std::string_view url);

// The origin a window created with `url` has, serialised: "null" (an opaque origin) for
// URLs without a host, such as "about:blank" or "data:".
std::string window_origin(std::string_view url);

}  // namespace tessaloom::platform
