#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::acl {

// A URL split into the components that URL patterns test, each in the form a browser's URL
// parser gives it (scheme without ":", query without "?", fragment without "#").
struct Url {
  std::string protocol;
  std::string username;
  std::string password;
  std::string hostname;
  std::string port;  // empty for none and for the scheme's default port
  std::string pathname;
  std::string search;
  std::string hash;
};

bool is_special_scheme(std::string_view scheme);

// "443" for https and wss, "80" for http and ws, "21" for ftp; empty for other schemes.
std::string_view default_port(std::string_view scheme);

// The lower-case scheme of an absolute URL, or empty when the text has none.
std::string url_scheme(std::string_view text);

// Parses an absolute URL (RFC 3986, read the way a browser reads it: backslashes and extra
// slashes of http(s) URLs, host percent-decoding and case, numeric IPv4 hosts, default
// ports, dot segments). Empty for text that is not such a URL; "file:" URLs and
// international host names are refused too.
std::optional<Url> parse_url(std::string_view text);

// Removes "." and ".." segments (also written "%2e") the way a browser does.
std::string normalize_path(std::string_view path);

}  // namespace tessaloom::acl
