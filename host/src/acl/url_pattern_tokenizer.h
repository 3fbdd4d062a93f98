#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "acl/result.h"

namespace tessaloom::acl {

enum class TokenType {
  open,            // "{"
  close,           // "}"
  name,            // ":" followed by an identifier; value is the identifier
  character,       // any other single character
  escaped,         // "\" and the character after it; value is that character
  other_modifier,  // "?" or "+"
  asterisk,        // "*"
  end,
  invalid,  // lenient tokenizing only: text that would be an error
};

struct Token {
  TokenType type;
  std::size_t index;  // byte offset in the input
  std::string value;
};

// strict: for one component's pattern, where bad text is an error.
// lenient: for a whole pattern string, which is only split into components here.
enum class TokenizePolicy { strict, lenient };

// Splits URL-pattern text into tokens. Regular-expression groups "(...)" are not supported
// (no grant needs them) and are always an error.
Result<std::vector<Token>> tokenize(std::string_view input, TokenizePolicy policy);

}  // namespace tessaloom::acl
