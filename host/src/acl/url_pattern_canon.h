#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "acl/result.h"
#include "acl/url_pattern_parts.h"

namespace tessaloom::acl {

// Canonicalisers for the fixed text of each pattern component, so that a pattern written
// "HTTPS://App.Example.com/a b" compares equal to what a URL parser gives for the page.
// `special`: the pattern's scheme matches one of the special schemes (http, https...).
Result<std::string> canonical_protocol(std::string_view text);
Result<std::string> canonical_userinfo(std::string_view text);
Result<std::string> canonical_hostname(std::string_view text);
Result<std::string> canonical_ipv6_hostname(std::string_view text);
Result<std::string> canonical_port(std::string_view text, std::string_view protocol);
Result<std::string> canonical_pathname(std::string_view text);
Result<std::string> canonical_opaque_pathname(std::string_view text);
Result<std::string> canonical_search(std::string_view text, bool special);
Result<std::string> canonical_hash(std::string_view text);

// Whether a compiled protocol component matches any special scheme ("http{s}?" does).
bool matches_special_scheme(const std::vector<Part>& protocol_parts);

// Escapes every character that has a meaning in pattern text, so the text matches itself.
std::string escape_pattern_text(std::string_view text);

}  // namespace tessaloom::acl
