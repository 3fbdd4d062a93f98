#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "acl/result.h"

namespace tessaloom::acl {

enum class PartType {
  fixed_text,        // value must appear as is
  segment_wildcard,  // ":name": one or more characters other than the delimiter
  full_wildcard,     // "*": any run of characters, none included
};

enum class Modifier { none, optional, zero_or_more, one_or_more };

struct Part {
  PartType type = PartType::fixed_text;
  std::string value;  // fixed_text only
  Modifier modifier = Modifier::none;
  std::string name;  // wildcards: the group's name ("0", "1", ... for "*")
  std::string prefix;
  std::string suffix;
};

// How one URL component splits into segments: "/" for paths, "." for host names.
// '\0' means none.
struct ComponentOptions {
  char delimiter = '\0';
  char prefix = '\0';
};

inline constexpr ComponentOptions kDefaultOptions{};
inline constexpr ComponentOptions kHostnameOptions{'.', '\0'};
inline constexpr ComponentOptions kPathnameOptions{'/', '/'};

// Canonicalises fixed text of a component the way a URL parser would ("HTTPS" -> "https").
using Encoder = std::function<Result<std::string>(std::string_view)>;

// Parses one component's pattern ("/books/:id?", "*.example.com") into its parts.
Result<std::vector<Part>> parse_pattern_string(std::string_view input, ComponentOptions options,
                                               const Encoder& encode);

// Whether the whole value matches the parts (case-sensitive).
bool match_parts(const std::vector<Part>& parts, ComponentOptions options, std::string_view value);

}  // namespace tessaloom::acl
