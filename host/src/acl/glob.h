#pragma once

#include <string_view>

namespace tessaloom::acl {

// Whole-text glob match: "*" stands for any run of characters (none included, "/" included);
// every other character stands for itself, case-sensitively.
bool glob_match(std::string_view pattern, std::string_view text);

}  // namespace tessaloom::acl
