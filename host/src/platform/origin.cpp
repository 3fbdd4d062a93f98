/*
 * Turns absolute URLs into origins the way a browser compares them. url_scheme checks and
 * lower-cases the text before the first ":"; parse_origin builds on it, cuts the authority out of
 * what follows "://", drops user information, splits host from port, lower-cases the host and
 * forgets a port equal to the scheme's default. window_origin serialises that result, and gives
 * "null" for any URL parse_origin refuses.
 */
#include "platform/origin.h"

#include <algorithm>
#include <cctype>

#include "platform/ascii.h"

namespace tessaloom::platform {
namespace {

bool is_scheme(std::string_view text) {
  // A scheme starts with a letter, followed only by letters, digits, "+", "-" and ".": "1http" and
  // "ht_tp" fail.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

// Only http/ws and https/wss have a default port, so any port given with another scheme is kept.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return std::nullopt;
}

// Control bytes, space, DEL and characters that end or split an authority make the host invalid.
bool has_forbidden_host_char(std::string_view host) {
  return std::any_of(host.begin(), host.end(), [](unsigned char c) {
    return c <= 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '?' || c == '#' || c == '@';
  });
}

}  // namespace

std::string url_scheme(std::string_view url) {
  const auto colon = url.find(':');
  // No colon, or an invalid text before it, gives the empty scheme: "a/b:c" yields "", "Data:x"
  // yields "data".
  if (colon == std::string_view::npos || !is_scheme(url.substr(0, colon))) return {};
  return ascii_lower(url.substr(0, colon));
}

std::string Origin::serialise() const {
  std::string out = scheme + "://" + host;
  if (port) out += ":" + std::to_string(*port);
  return out;
}

Result<Origin> parse_origin(std::string_view url) {
  const auto invalid = [url] {
    return fail("not an absolute URL with a host: " + std::string(url));
  };
  Origin origin;
  origin.scheme = url_scheme(url);
  // "data:..." and "about:blank" have a scheme but no "//", so they fail here and window_origin
  // gives "null" for them.
  if (origin.scheme.empty() || url.substr(origin.scheme.size(), 3) != "://") return invalid();
  std::string_view authority = url.substr(origin.scheme.size() + 3);
  // Browsers read "\\" as "/" in web URLs: the authority ends there too.
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  // rfind keeps only what follows the last "@", so "u@x@host" leaves "host".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }

  std::string_view host = authority;
  std::string_view port;
  // A bracketed host keeps its brackets; after "]" only nothing or ":port" may follow, so "[::1]x"
  // is invalid while "[::1]:" leaves the port empty and therefore absent.
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return invalid();
    host = authority.substr(0, close + 1);
    const auto rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return invalid();
    if (!rest.empty()) port = rest.substr(1);
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty() || has_forbidden_host_char(host)) return invalid();
  origin.host = ascii_lower(host);

  if (!port.empty()) {
    // At most five digits keeps stoul far from overflow; "65536" still fails the range check,
    // while "08080" becomes 8080.
    if (port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
      return invalid();
    }
    const unsigned long number = std::stoul(std::string(port));
    if (number > 65535) return invalid();
    origin.port = static_cast<std::uint16_t>(number);
  }
  if (origin.port && origin.port == default_port(origin.scheme)) origin.port.reset();
  return origin;
}

std::string window_origin(std::string_view url) {
  const auto origin = parse_origin(url);
  return origin ? origin->serialise() : "null";
}

}  // namespace tessaloom::platform
