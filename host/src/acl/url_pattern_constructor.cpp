/*
 * Splits a URL pattern string into its components by walking its tokens with a state machine. run
 * feeds each token to step, which calls change_state at a component's delimiter. change_state
 * stores the text from component_start_ up to the current token and fills in components the
 * pattern skipped. rewind returns to the component's start so the same tokens are scanned again
 * under a new state: init finds ":" and restarts as protocol, and authority looks ahead for "@"
 * before choosing username or hostname. Tokens inside "{...}" never end a component.
 */
#include "acl/url_pattern_constructor.h"

#include <vector>

#include "acl/url_pattern_canon.h"
#include "acl/url_pattern_parts.h"
#include "acl/url_pattern_tokenizer.h"

namespace tessaloom::acl {
namespace {

enum class State {
  init,
  protocol,
  authority,
  username,
  password,
  hostname,
  port,
  pathname,
  search,
  hash,
  done,
};

class ConstructorParser {
 public:
  ConstructorParser(std::string_view input, const std::vector<Token>& tokens)
      : input_(input), tokens_(tokens) {}

  // Each pass resets increment_ to 1; rewind and change_state set it to 0, so the index they chose
  // is where the next pass starts.
  Result<PatternInit> run() {
    while (index_ < tokens_.size()) {
      increment_ = 1;
      if (tokens_[index_].type == TokenType::end) {
        // No ":" was seen, so the text is rescanned as a path, query or fragment; run then fails
        // for lack of a protocol.
        if (state_ == State::init) {
          rewind();
          if (is_hash_prefix()) {
            change_state(State::hash, 1);
          } else if (is_search_prefix()) {
            change_state(State::search, 1);
          } else {
            change_state(State::pathname, 0);
          }
          index_ += increment_;
          continue;
        }
        // No "@" came before the end, so the authority text is rescanned as a hostname.
        if (state_ == State::authority) {
          rewind_and_set(State::hostname);
          index_ += increment_;
          continue;
        }
        // Moving to done stores the last component's text.
        change_state(State::done, 0);
        break;
      }
      // Inside a group only the closing token is acted on; it lowers the depth and then still goes
      // through step.
      if (group_depth_ > 0) {
        if (tokens_[index_].type == TokenType::close) {
          --group_depth_;
        } else {
          index_ += increment_;
          continue;
        }
      }
      if (tokens_[index_].type == TokenType::open) {
        ++group_depth_;
        index_ += increment_;
        continue;
      }
      if (auto failure = step()) return *failure;
      index_ += increment_;
    }
    // A pattern naming a host but no port takes only an empty port, meaning none or the scheme's
    // default, rather than "*".
    if (result_.hostname && !result_.port) result_.port = "";
    if (!result_.protocol) {
      return Failure{"a pattern must be absolute (begin with a scheme such as \"https:\")"};
    }
    return result_;
  }

 private:
  std::optional<Failure> step() {
    switch (state_) {
      case State::init:
        if (is_char(index_, ":")) rewind_and_set(State::protocol);
        break;
      case State::protocol:
        if (is_char(index_, ":")) {
          if (auto failure = compute_special()) return failure;
          // With "//" the three tokens ":", "/" and "/" are skipped. A special scheme without
          // them, as in "https:host", still reads an authority.
          State next = State::pathname;
          int skip = 1;
          if (is_char(index_ + 1, "/") && is_char(index_ + 2, "/")) {
            next = State::authority;
            skip = 3;
          } else if (special_) {
            next = State::authority;
          }
          change_state(next, skip);
        }
        break;
      case State::authority:
        // This state only looks ahead; once it knows whether userinfo is present, it returns to
        // the component's start.
        if (is_char(index_, "@")) {
          rewind_and_set(State::username);
        } else if (is_char(index_, "/") || is_search_prefix() || is_hash_prefix()) {
          rewind_and_set(State::hostname);
        }
        break;
      case State::username:
        if (is_char(index_, ":")) {
          change_state(State::password, 1);
        } else if (is_char(index_, "@")) {
          change_state(State::hostname, 1);
        }
        break;
      case State::password:
        if (is_char(index_, "@")) change_state(State::hostname, 1);
        break;
      case State::hostname:
        // Colons inside brackets belong to an IPv6 address, not to a port.
        if (is_char(index_, "[")) {
          ++ipv6_depth_;
        } else if (is_char(index_, "]")) {
          --ipv6_depth_;
        } else if (is_char(index_, ":") && ipv6_depth_ == 0) {
          change_state(State::port, 1);
        } else if (is_char(index_, "/")) {
          // Skip 0 keeps the "/" as the first character of the pathname.
          change_state(State::pathname, 0);
        } else if (is_search_prefix()) {
          change_state(State::search, 1);
        } else if (is_hash_prefix()) {
          change_state(State::hash, 1);
        }
        break;
      case State::port:
        if (is_char(index_, "/")) {
          change_state(State::pathname, 0);
        } else if (is_search_prefix()) {
          change_state(State::search, 1);
        } else if (is_hash_prefix()) {
          change_state(State::hash, 1);
        }
        break;
      case State::pathname:
        if (is_search_prefix()) {
          change_state(State::search, 1);
        } else if (is_hash_prefix()) {
          change_state(State::hash, 1);
        }
        break;
      case State::search:
        if (is_hash_prefix()) change_state(State::hash, 1);
        break;
      case State::hash:
      case State::done:
        break;
    }
    return std::nullopt;
  }

  const Token& token_at(std::size_t index) const {
    // Indexes past the end, as in the two-token lookahead after ":", give the last token.
    return index < tokens_.size() ? tokens_[index] : tokens_.back();
  }

  // A literal character of the pattern string (not a group, name or wildcard).
  bool is_char(std::size_t index, std::string_view value) const {
    const Token& token = token_at(index);
    return token.value == value &&
           (token.type == TokenType::character || token.type == TokenType::escaped ||
            token.type == TokenType::invalid);
  }

  // "?" right after a name, group or wildcard is that piece's modifier, not the query.
  bool is_search_prefix() const {
    if (is_char(index_, "?")) return true;
    if (token_at(index_).value != "?") return false;
    // At index 0 there is no piece it could modify, so it opens the query.
    if (index_ == 0) return true;
    const TokenType previous = token_at(index_ - 1).type;
    return previous != TokenType::name && previous != TokenType::close &&
           previous != TokenType::asterisk;
  }

  bool is_hash_prefix() const { return is_char(index_, "#"); }

  void rewind() {
    index_ = component_start_;
    increment_ = 0;
  }

  void rewind_and_set(State state) {
    rewind();
    state_ = state;
  }

  std::string component_text() const {
    // The text runs from the input offset of the component's first token up to, but not including,
    // the current token.
    const std::size_t start = token_at(component_start_).index;
    const std::size_t end = tokens_[index_].index;
    return std::string(input_.substr(start, end - start));
  }

  std::optional<std::string>* slot(State state) {
    switch (state) {
      case State::protocol:
        return &result_.protocol;
      case State::username:
        return &result_.username;
      case State::password:
        return &result_.password;
      case State::hostname:
        return &result_.hostname;
      case State::port:
        return &result_.port;
      case State::pathname:
        return &result_.pathname;
      case State::search:
        return &result_.search;
      case State::hash:
        return &result_.hash;
      default:
        return nullptr;
    }
  }

  void change_state(State next, int skip) {
    if (auto* component = slot(state_)) {
      *component = component_text();
      if (state_ == State::search) result_.gave_search = true;
      if (state_ == State::hash) result_.gave_hash = true;
    }
    if (state_ != State::init && next != State::done) {
      const bool before_host = state_ == State::protocol || state_ == State::authority ||
                               state_ == State::username || state_ == State::password;
      const bool before_path = before_host || state_ == State::hostname || state_ == State::port;
      if (before_host &&
          (next == State::port || next == State::pathname || next == State::search ||
           next == State::hash) &&
          !result_.hostname) {
        result_.hostname = "";
      }
      if (before_path && (next == State::search || next == State::hash) && !result_.pathname) {
        // parse_url never gives a special URL an empty path, since normalize_path returns at least
        // "/".
        result_.pathname = special_ ? "/" : "";
      }
      if ((before_path || state_ == State::pathname) && next == State::hash && !result_.search) {
        result_.search = "";
      }
    }
    state_ = next;
    index_ += skip;
    // The next component starts after the skipped delimiter tokens, and increment_ 0 keeps run
    // from advancing further on this pass.
    component_start_ = index_;
    increment_ = 0;
  }

  std::optional<Failure> compute_special() {
    // The protocol text read so far is compiled on its own, so a bad scheme fails here before the
    // rest is split. special_ then decides the authority and the default path.
    auto parts = parse_pattern_string(component_text(), kDefaultOptions, canonical_protocol);
    if (!parts) return Failure{parts.error()};
    special_ = matches_special_scheme(*parts);
    return std::nullopt;
  }

  std::string_view input_;
  const std::vector<Token>& tokens_;
  PatternInit result_;
  State state_ = State::init;
  std::size_t index_ = 0;
  std::size_t increment_ = 1;
  // Token index where the current component's text begins.
  std::size_t component_start_ = 0;
  // Depth of "{...}" groups; while it is above zero, delimiters are ignored.
  int group_depth_ = 0;
  int ipv6_depth_ = 0;
  bool special_ = false;
};

}  // namespace

Result<PatternInit> parse_constructor_string(std::string_view input) {
  auto tokens = tokenize(input, TokenizePolicy::lenient);
  if (!tokens) return Failure{tokens.error()};
  return ConstructorParser(input, *tokens).run();
}

}  // namespace tessaloom::acl
