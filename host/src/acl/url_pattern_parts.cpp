/*
 * Turns one URL component's pattern into a list of parts, and later checks a value against that
 * list. parse_pattern_string tokenizes strictly and hands the tokens to PatternParser. The parser
 * gathers literal text in pending_ and turns it into one encoded fixed_text part whenever a group,
 * a wildcard or the end arrives. match_parts runs PartMatcher, which walks the parts in order and,
 * for each part, computes every offset in the value where that part could end. It builds those
 * offset sets with unite, minus and repeat, and failed_ remembers (part, offset) pairs that
 * already led nowhere.
 */
#include "acl/url_pattern_parts.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "acl/url_pattern_tokenizer.h"

namespace tessaloom::acl {
namespace {

using MaybeFailure = std::optional<Failure>;

// A single forward pass: index_ only advances, and parts_ and pending_ fill in token order.
class PatternParser {
 public:
  PatternParser(const std::vector<Token>& tokens, ComponentOptions options, const Encoder& encode)
      : tokens_(tokens), options_(options), encode_(encode) {}

  // Each round takes one of four shapes: an optional character then a name or "*"; a plain or
  // escaped character; a "{...}" group; or, failing all these, the end token. For "/books/:id?"
  // with the path options, "/books" collects in pending_. The "/" before ":id" then becomes the
  // group's prefix, and "?" becomes its modifier.
  Result<std::vector<Part>> run() {
    const std::string option_prefix = options_.prefix ? std::string(1, options_.prefix) : "";
    while (index_ < tokens_.size()) {
      const Token* character = consume(TokenType::character);
      const Token* name = consume(TokenType::name);
      const Token* wildcard = name ? nullptr : consume(TokenType::asterisk);
      if (name || wildcard) {
        std::string prefix = character ? character->value : "";
        // Only the component's prefix character ("/" for paths) joins the group; any other
        // character before it, as the "a" in "a:x", stays literal text.
        if (prefix != option_prefix) {
          pending_ += prefix;
          prefix.clear();
        }
        // Flushing here keeps the literal text ahead of the group in parts_.
        if (auto failure = flush_pending()) return *failure;
        const Token* modifier = consume_modifier();
        if (auto failure = add_part(prefix, name, wildcard, "", modifier)) return *failure;
        continue;
      }
      // A character not followed by a name or "*" is plain text, as is an escaped character.
      const Token* fixed = character ? character : consume(TokenType::escaped);
      if (fixed) {
        pending_ += fixed->value;
        continue;
      }
      if (consume(TokenType::open)) {
        // Inside braces, the text before and after the name or "*" becomes its prefix and suffix;
        // either may be empty.
        std::string prefix = consume_text();
        const Token* group_name = consume(TokenType::name);
        const Token* group_wildcard = group_name ? nullptr : consume(TokenType::asterisk);
        std::string suffix = consume_text();
        // A group must close right after its suffix, so "{a:x:y}" fails here.
        if (!consume(TokenType::close)) return unexpected();
        const Token* modifier = consume_modifier();
        if (auto failure = add_part(prefix, group_name, group_wildcard, suffix, modifier)) {
          return *failure;
        }
        continue;
      }
      // Reached on a token no case above takes, such as a stray "}" or a modifier at the start;
      // only the end token is allowed here, and the flush before it emits the trailing text.
      if (auto failure = flush_pending()) return *failure;
      if (!consume(TokenType::end)) return unexpected();
    }
    return std::move(parts_);
  }

 private:
  const Token* consume(TokenType type) {
    if (index_ < tokens_.size() && tokens_[index_].type == type) return &tokens_[index_++];
    return nullptr;
  }

  const Token* consume_modifier() {
    const Token* modifier = consume(TokenType::other_modifier);
    return modifier ? modifier : consume(TokenType::asterisk);
  }

  std::string consume_text() {
    std::string text;
    for (;;) {
      const Token* token = consume(TokenType::character);
      if (!token) token = consume(TokenType::escaped);
      if (!token) return text;
      text += token->value;
    }
  }

  Failure unexpected() const {
    // tokenize always appends the end token, so clamping the index names that token once every
    // token is consumed.
    const Token& token = tokens_[std::min(index_, tokens_.size() - 1)];
    return Failure{"unexpected \"" + token.value + "\" at position " + std::to_string(token.index)};
  }

  // Merges all literal text since the last group into one fixed_text part after the encoder
  // canonicalises it; an encoder error aborts the parse, and an empty pending_ adds nothing.
  MaybeFailure flush_pending() {
    if (pending_.empty()) return std::nullopt;
    auto encoded = encode_(pending_);
    if (!encoded) return Failure{encoded.error()};
    pending_.clear();
    parts_.push_back(
        {PartType::fixed_text, std::move(encoded).value(), Modifier::none, {}, {}, {}});
    return std::nullopt;
  }

  // The tokenizer makes other_modifier only from "?" and "+", so anything that is neither "?" nor
  // "*" is "+".
  static Modifier modifier_of(const Token* token) {
    if (!token) return Modifier::none;
    if (token->value == "?") return Modifier::optional;
    if (token->value == "*") return Modifier::zero_or_more;
    return Modifier::one_or_more;
  }

  MaybeFailure add_part(const std::string& prefix, const Token* name, const Token* wildcard,
                        const std::string& suffix, const Token* modifier_token) {
    const Modifier modifier = modifier_of(modifier_token);
    // A group with neither name nor wildcard and no modifier, as "{abc}", is only literal text and
    // joins pending_.
    if (!name && !wildcard && modifier == Modifier::none) {
      pending_ += prefix;
      return std::nullopt;
    }
    if (auto failure = flush_pending()) return failure;
    // A modified group without a name, as "{abc}?", becomes one fixed_text part carrying the
    // modifier; "{}?" adds nothing.
    if (!name && !wildcard) {
      if (prefix.empty()) return std::nullopt;
      auto encoded = encode_(prefix);
      if (!encoded) return Failure{encoded.error()};
      parts_.push_back({PartType::fixed_text, std::move(encoded).value(), modifier, {}, {}, {}});
      return std::nullopt;
    }
    Part part;
    part.type = wildcard ? PartType::full_wildcard : PartType::segment_wildcard;
    part.modifier = modifier;
    // Unnamed "*" groups get "0", "1" and so on in order; names from the tokenizer can't start
    // with a digit, so the two never clash.
    part.name = name ? name->value : std::to_string(next_numeric_name_++);
    // Each name is checked against every earlier part, so ":id/:id" fails; fixed_text parts have
    // empty names, which no wildcard has.
    const bool duplicate = std::any_of(parts_.begin(), parts_.end(),
                                       [&](const Part& p) { return p.name == part.name; });
    if (duplicate) return Failure{"duplicate group name \"" + part.name + "\""};
    auto encoded_prefix = encode_(prefix);
    if (!encoded_prefix) return Failure{encoded_prefix.error()};
    auto encoded_suffix = encode_(suffix);
    if (!encoded_suffix) return Failure{encoded_suffix.error()};
    part.prefix = std::move(encoded_prefix).value();
    part.suffix = std::move(encoded_suffix).value();
    parts_.push_back(std::move(part));
    return std::nullopt;
  }

  const std::vector<Token>& tokens_;
  ComponentOptions options_;
  const Encoder& encode_;
  std::vector<Part> parts_;
  std::string pending_;
  std::size_t index_ = 0;
  int next_numeric_name_ = 0;
};

// Offsets in the value reachable after some pattern text, sorted and distinct. Sets rather
// than backtracking keep every match polynomial in the value's length.
using Positions = std::vector<std::size_t>;

// Both inputs must be sorted, as std::set_union and std::set_difference require, and the result is
// sorted too; minus below relies on the same.
Positions unite(const Positions& a, const Positions& b) {
  Positions out;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

Positions minus(const Positions& a, const Positions& b) {
  Positions out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

// Applies step any number of times (at least once for one_or_more) and collects the ends.
template <typename Step>
Positions repeat(const Positions& start, bool at_least_once, Step step) {
  // For zero_or_more the start offsets count as zero repetitions; for one_or_more they are kept
  // only if some step reaches them again.
  Positions all = at_least_once ? Positions{} : start;
  Positions frontier = step(start);
  for (;;) {
    // Only offsets not seen before are stepped from again, and offsets never exceed the value's
    // length, so the loop ends. For literal "ab", zero_or_more, on "ababx" from {0}, the set grows
    // from {0} to {0,2}, then to {0,2,4}, and then nothing new appears.
    const Positions fresh = minus(frontier, all);
    if (fresh.empty()) return all;
    all = unite(all, fresh);
    frontier = step(fresh);
  }
}

class PartMatcher {
 public:
  PartMatcher(const std::vector<Part>& parts, ComponentOptions options, std::string_view value)
      : parts_(parts), options_(options), value_(value) {}

  // Returns true if the parts from index part onwards consume exactly value_ from pos to its end.
  // It tries each end offset of the current part in ascending order and recurses, so the depth is
  // at most the number of parts.
  bool from(std::size_t part, std::size_t pos) {
    if (part == parts_.size()) return pos == value_.size();
    const Part& current = parts_[part];
    if (part + 1 == parts_.size() && current.type == PartType::full_wildcard &&
        current.modifier == Modifier::none && current.suffix.empty()) {
      // A trailing "*" (as in "/*"): only its prefix needs checking.
      return value_.substr(pos).starts_with(current.prefix);
    }
    // Allocated on the first call that needs it, with one entry per part and per offset from 0 to
    // size; the trailing-"*" shortcut never touches it.
    if (failed_.empty()) failed_.assign(parts_.size() * (value_.size() + 1), 0);
    char& failed = failed_[part * (value_.size() + 1) + pos];
    // A pair's outcome depends only on part and pos, so a remembered failure holds for any path
    // that reaches the pair again.
    if (failed) return false;
    for (const std::size_t end : after_part(current, {pos})) {
      if (from(part + 1, end)) return true;
    }
    failed = 1;
    return false;
  }

 private:
  Positions after_literal(const Positions& set, std::string_view literal) const {
    Positions out;
    for (const std::size_t p : set) {
      // substr clamps at the value's end, so a literal running past it compares unequal and adds
      // nothing; an empty literal keeps every offset.
      if (value_.substr(p, literal.size()) == literal) out.push_back(p + literal.size());
    }
    return out;
  }

  // The wildcard body: one or more non-delimiter characters ("[^/]+"), or any run (".*").
  Positions after_wildcard(const Positions& set, PartType type) const {
    Positions out;
    for (const std::size_t p : set) {
      // A later start resumes scanning where the previous one stopped, since the ends in between
      // are already in out; this keeps out ascending without duplicates. For "ab/c" with delimiter
      // "/" from {0, 1}, start 0 yields 1 and 2, and start 1 resumes at 2, which is the delimiter.
      std::size_t q = out.empty() ? p : std::max(p, out.back());
      if (type == PartType::full_wildcard) {
        // Includes q == p itself, so "*" may match nothing.
        for (; q <= value_.size(); ++q) out.push_back(q);
        break;  // every later start reaches a subset
      }
      for (; q < value_.size(); ++q) {
        // With no delimiter ('\0'), the segment body runs to the end like "*" but still needs at
        // least one character.
        if (options_.delimiter && value_[q] == options_.delimiter) break;
        out.push_back(q + 1);
      }
    }
    return out;  // ascending and distinct by construction
  }

  // Returns every offset where part can end when it starts at any offset in start.
  Positions after_part(const Part& part, const Positions& start) const {
    const bool repeated =
        part.modifier == Modifier::zero_or_more || part.modifier == Modifier::one_or_more;
    const bool at_least_once = part.modifier == Modifier::one_or_more;
    if (part.type == PartType::fixed_text) {
      const auto once = [&](const Positions& s) { return after_literal(s, part.value); };
      if (repeated) return repeat(start, at_least_once, once);
      // Optional adds the start offsets themselves, which is the same as skipping the part.
      return part.modifier == Modifier::optional ? unite(start, once(start)) : once(start);
    }
    const auto body = [&](const Positions& s) { return after_wildcard(s, part.type); };
    if (!repeated) {
      // Without repetition, a wildcard group is prefix, then body, then suffix; each step drops
      // the offsets where the text doesn't fit.
      const Positions once = after_literal(body(after_literal(start, part.prefix)), part.suffix);
      return part.modifier == Modifier::optional ? unite(start, once) : once;
    }
    // Without a prefix or suffix, the repetitions simply run together.
    if (part.prefix.empty() && part.suffix.empty()) return repeat(start, at_least_once, body);
    // prefix body (suffix prefix body)* suffix; the whole is optional for zero_or_more.
    const auto again = [&](const Positions& s) {
      return body(after_literal(after_literal(s, part.suffix), part.prefix));
    };
    const Positions first = body(after_literal(start, part.prefix));
    // For "/:seg+" in a path on "/a/b" from {0}, the prefix gives {1} and the body {2}. One more
    // round of suffix "", prefix "/" and body gives {4}, so the ends are {2, 4}.
    const Positions once = after_literal(unite(first, repeat(first, true, again)), part.suffix);
    // zero_or_more also lets the whole group take nothing.
    return at_least_once ? once : unite(start, once);
  }

  const std::vector<Part>& parts_;
  ComponentOptions options_;
  std::string_view value_;
  std::vector<char> failed_;  // (part, offset) pairs known not to lead to a match
};

}  // namespace

Result<std::vector<Part>> parse_pattern_string(std::string_view input, ComponentOptions options,
                                               const Encoder& encode) {
  auto tokens = tokenize(input, TokenizePolicy::strict);
  if (!tokens) return Failure{tokens.error()};
  return PatternParser(*tokens, options, encode).run();
}

bool match_parts(const std::vector<Part>& parts, ComponentOptions options, std::string_view value) {
  // Starts at the first part and offset 0; the whole value must be used.
  return PartMatcher(parts, options, value).from(0, 0);
}

}  // namespace tessaloom::acl
