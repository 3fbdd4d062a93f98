#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "acl/result.h"

namespace tessaloom::acl {

// The component patterns a whole pattern string names; a component it does not name is empty.
struct PatternInit {
  std::optional<std::string> protocol;
  std::optional<std::string> username;
  std::optional<std::string> password;
  std::optional<std::string> hostname;
  std::optional<std::string> port;
  std::optional<std::string> pathname;
  std::optional<std::string> search;
  std::optional<std::string> hash;
  // Whether the text itself gave a query ("?...") or a fragment ("#..."), as opposed to one
  // filled in because a later component was given.
  bool gave_search = false;
  bool gave_hash = false;
};

// Splits "https://*.example.com:8443/a/*?q#f" into its component patterns, the way the URL
// Pattern standard reads a pattern string. Only absolute patterns (with a scheme) are
// accepted: there is no base URL to resolve others against.
Result<PatternInit> parse_constructor_string(std::string_view input);

}  // namespace tessaloom::acl
