#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "acl/result.h"
#include "acl/url.h"
#include "acl/url_pattern_parts.h"

namespace tessaloom::acl {

// How a pattern is applied to a URL.
enum class Matching {
  // As the URL Pattern standard says.
  standard,
  // The permission set's reading: a pattern that gives no query (or no fragment) takes any
  // query (or fragment), and a pattern whose path is empty or "/" takes any path.
  permission_set,
};

// A compiled URL pattern ("https://*.example.com/*"): named groups (":id"), wildcards ("*"),
// groups ("{...}") and the modifiers "?", "+" and "*". Regular-expression groups "(...)" are
// not supported and make the pattern invalid.
class UrlPattern {
 public:
  static Result<UrlPattern> parse(std::string_view pattern);

  bool test(const Url& url, Matching matching = Matching::standard) const;
  // A text that is not an absolute URL matches nothing.
  bool test(std::string_view url, Matching matching = Matching::standard) const;

  const std::string& text() const { return text_; }

 private:
  struct Component {
    std::vector<Part> parts;
    ComponentOptions options;
    bool matches(std::string_view value) const { return match_parts(parts, options, value); }
  };

  UrlPattern() = default;

  std::string text_;
  Component protocol_;
  Component username_;
  Component password_;
  Component hostname_;
  Component port_;
  Component pathname_;
  Component search_;
  Component hash_;
  bool gave_search_ = false;
  bool gave_hash_ = false;
  bool root_or_empty_path_ = false;
};

}  // namespace tessaloom::acl
