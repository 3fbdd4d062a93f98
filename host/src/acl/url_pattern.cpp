/*
 * Compiles a constructor string into one pattern per URL component and tests parsed URLs against
 * them. parse splits the text with parse_constructor_string, gives each absent component "*", and
 * compiles each with that component's canonicaliser. The protocol is compiled first because
 * whether it can match a special scheme picks the pathname options and the query encoder. test
 * needs every component to match; the permission-set reading skips path, query or fragment
 * according to flags recorded at parse time.
 */
#include "acl/url_pattern.h"

#include "acl/url_pattern_canon.h"
#include "acl/url_pattern_constructor.h"

namespace tessaloom::acl {
namespace {

// Covers the three ways a hostname pattern can open a bracketed address: plain, inside a group, or
// escaped. Such hosts get the IPv6 canonicaliser, which takes only hex digits, colons and
// brackets.
bool is_ipv6_pattern(std::string_view hostname) {
  return hostname.starts_with("[") || hostname.starts_with("{[") || hostname.starts_with("\\[");
}

}  // namespace

Result<UrlPattern> UrlPattern::parse(std::string_view pattern) {
  auto parsed = parse_constructor_string(pattern);
  if (!parsed) return Failure{parsed.error()};
  PatternInit init = std::move(parsed).value();
  const auto text_or_any = [](std::optional<std::string>& value) -> std::string {
    return value ? *value : "*";
  };
  const std::string protocol = text_or_any(init.protocol);
  std::string port = text_or_any(init.port);
  if (is_special_scheme(protocol) && port == default_port(protocol)) port.clear();

  UrlPattern result;
  result.text_ = std::string(pattern);
  const auto compile = [](Component& component, std::string_view text, ComponentOptions options,
                          const Encoder& encode) -> std::optional<Failure> {
    auto parts = parse_pattern_string(text, options, encode);
    if (!parts) return Failure{parts.error()};
    component.parts = std::move(parts).value();
    component.options = options;
    return std::nullopt;
  };
  if (auto f = compile(result.protocol_, protocol, kDefaultOptions, canonical_protocol)) return *f;
  // Taken from the compiled parts, so "*" or "http{s}?" count as special too.
  const bool special = matches_special_scheme(result.protocol_.parts);
  const std::string hostname = text_or_any(init.hostname);
  const std::string pathname = text_or_any(init.pathname);
  const Encoder host_encoder =
      is_ipv6_pattern(hostname) ? Encoder(canonical_ipv6_hostname) : Encoder(canonical_hostname);
  // The port encoder gets the protocol's text, not its compiled parts.
  const Encoder port_encoder = [&](std::string_view t) { return canonical_port(t, protocol); };
  const Encoder search_encoder = [&](std::string_view t) { return canonical_search(t, special); };
  if (auto f = compile(result.username_, text_or_any(init.username), kDefaultOptions,
                       canonical_userinfo)) {
    return *f;
  }
  if (auto f = compile(result.password_, text_or_any(init.password), kDefaultOptions,
                       canonical_userinfo)) {
    return *f;
  }
  if (auto f = compile(result.hostname_, hostname, kHostnameOptions, host_encoder)) return *f;
  if (auto f = compile(result.port_, port, kDefaultOptions, port_encoder)) return *f;
  if (auto f = special ? compile(result.pathname_, pathname, kPathnameOptions, canonical_pathname)
                       : compile(result.pathname_, pathname, kDefaultOptions,
                                 canonical_opaque_pathname)) {
    return *f;
  }
  if (auto f = compile(result.search_, text_or_any(init.search), kDefaultOptions, search_encoder)) {
    return *f;
  }
  if (auto f = compile(result.hash_, text_or_any(init.hash), kDefaultOptions, canonical_hash)) {
    return *f;
  }
  result.gave_search_ = init.gave_search;
  result.gave_hash_ = init.gave_hash;
  const std::vector<Part>& path = result.pathname_.parts;
  result.root_or_empty_path_ =
      path.empty() || (path.size() == 1 && path[0].type == PartType::fixed_text &&
                       path[0].modifier == Modifier::none && path[0].value == "/");
  return result;
}

bool UrlPattern::test(const Url& url, Matching matching) const {
  // In permission_set mode a skipped component is not tested at all; protocol, userinfo, hostname
  // and port are always tested.
  const bool adjusted = matching == Matching::permission_set;
  return protocol_.matches(url.protocol) && username_.matches(url.username) &&
         password_.matches(url.password) && hostname_.matches(url.hostname) &&
         port_.matches(url.port) &&
         ((adjusted && root_or_empty_path_) || pathname_.matches(url.pathname)) &&
         ((adjusted && !gave_search_) || search_.matches(url.search)) &&
         ((adjusted && !gave_hash_) || hash_.matches(url.hash));
}

bool UrlPattern::test(std::string_view url, Matching matching) const {
  // Text parse_url refuses (no scheme, a file: URL, a bad host or port) matches nothing in either
  // mode.
  const auto parsed = parse_url(url);
  return parsed && test(*parsed, matching);
}

}  // namespace tessaloom::acl
