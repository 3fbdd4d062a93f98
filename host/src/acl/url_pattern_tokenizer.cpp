/*
 * Cuts pattern text into tokens in one left-to-right pass, with each token recording its byte
 * offset. Multi-byte UTF-8 characters stay whole, ':' starts a name, and '*', '?', '+', '{' and
 * '}' are single tokens. The policy decides whether bad text fails or becomes an invalid token,
 * and on success an end token always closes the list.
 */
#include "acl/url_pattern_tokenizer.h"

#include <optional>

namespace tessaloom::acl {
namespace {

bool is_name_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool is_name_part(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

// Bytes in the UTF-8 sequence that starts with lead (1 for ASCII and stray bytes).
std::size_t sequence_length(unsigned char lead) {
  // Only the lead byte is checked; the callers' substr clamps a sequence cut short by the end of
  // the input.
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

}  // namespace

Result<std::vector<Token>> tokenize(std::string_view input, TokenizePolicy policy) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  // Bad text at [i, next): an error when strict, an "invalid" token when lenient.
  const auto bad = [&](std::size_t next, std::string_view why) -> std::optional<Failure> {
    if (policy == TokenizePolicy::strict) {
      return Failure{std::string(why) + " at position " + std::to_string(i)};
    }
    tokens.push_back({TokenType::invalid, i, std::string(input.substr(i, next - i))});
    // Advancing i here is what lets the lenient loop move past the bad text.
    i = next;
    return std::nullopt;
  };

  while (i < input.size()) {
    const char c = input[i];
    const auto single = [&](TokenType type) {
      tokens.push_back({type, i, std::string(1, c)});
      ++i;
    };
    switch (c) {
      case '*':
        single(TokenType::asterisk);
        break;
      case '+':
      case '?':
        single(TokenType::other_modifier);
        break;
      case '{':
        single(TokenType::open);
        break;
      case '}':
        single(TokenType::close);
        break;
      case '(':
        // Fails under both policies, unlike the other bad text.
        return Failure{"regular expression groups are not supported (position " +
                       std::to_string(i) + ")"};
      case '\\': {
        if (i + 1 == input.size()) {
          if (auto failure = bad(i + 1, "trailing escape")) return *failure;
          break;
        }
        // An escape takes the whole next character, so a backslash before a two-byte character
        // gives one escaped token whose value drops the backslash.
        const std::size_t length = sequence_length(static_cast<unsigned char>(input[i + 1]));
        tokens.push_back({TokenType::escaped, i, std::string(input.substr(i + 1, length))});
        i += 1 + length;
        break;
      }
      case ':': {
        std::size_t end = i + 1;
        // A name must begin with a letter, "_" or "$", so ":1" or a lone ":" has no name.
        if (end < input.size() && is_name_start(input[end])) {
          ++end;
          while (end < input.size() && is_name_part(input[end])) ++end;
        }
        if (end == i + 1) {
          if (auto failure = bad(i + 1, "missing group name")) return *failure;
          break;
        }
        tokens.push_back({TokenType::name, i, std::string(input.substr(i + 1, end - i - 1))});
        i = end;
        break;
      }
      default: {
        const std::size_t length = sequence_length(static_cast<unsigned char>(c));
        tokens.push_back({TokenType::character, i, std::string(input.substr(i, length))});
        i += length;
        break;
      }
    }
  }
  // The end token sits at input.size(), the position error messages report for it.
  tokens.push_back({TokenType::end, input.size(), {}});
  return tokens;
}

}  // namespace tessaloom::acl
