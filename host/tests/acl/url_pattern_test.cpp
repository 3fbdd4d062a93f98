#include "acl/url_pattern.h"

#include <gtest/gtest.h>

#include <string_view>

#include "acl/url_pattern_canon.h"

namespace tessaloom::acl {
namespace {

struct MatchCase {
  std::string_view pattern;
  std::string_view url;
  bool standard;
  bool adjusted;  // with the permission set's reading of query, fragment and root path
};

void check(const MatchCase& c) {
  const auto pattern = UrlPattern::parse(c.pattern);
  ASSERT_TRUE(pattern) << c.pattern << ": " << pattern.error();
  EXPECT_EQ(pattern->test(c.url, Matching::standard), c.standard)
      << c.pattern << " vs " << c.url << " (standard)";
  EXPECT_EQ(pattern->test(c.url, Matching::permission_set), c.adjusted)
      << c.pattern << " vs " << c.url << " (permission set)";
}

TEST(UrlPattern, SubdomainWildcardNeedsASubdomain) {
  const MatchCase cases[] = {
      {"https://*.example.com/*", "https://app.example.com/", true, true},
      {"https://*.example.com/*", "https://a.b.example.com/x/y", true, true},
      {"https://*.example.com/*", "https://example.com/", false, false},
      {"https://*.example.com/*", "https://app.example.com.evil.test/", false, false},
      {"https://*.example.com/*", "https://appexample.com/", false, false},
      {"https://*.example.com/*", "https://app.example.co/", false, false},
      {"https://*.example.com/*", "https://app.example.com:8443/", false, false},
      {"https://*.example.com/*", "https://app.example.com:443/", true, true},
      {"https://*.example.com/*", "http://app.example.com/", false, false},
      {"https://*.example.com/*", "wss://app.example.com/", false, false},
      {"https://*.example.com/*", "https://APP.Example.COM/", true, true},
      {"https://*.example.com/*", "https://app.example.com/?q=1#frag", true, true},
      {"https://*.example.com/*", "https://user:pw@app.example.com/", true, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(UrlPattern, OriginPatternPinsHostAndPort) {
  const MatchCase cases[] = {
      {"https://localhost:3000/*", "https://localhost:3000/", true, true},
      {"https://localhost:3000/*", "https://localhost:3000/dashboard/a?x#y", true, true},
      {"https://localhost:3000/*", "https://localhost/", false, false},
      {"https://localhost:3000/*", "https://localhost:3001/", false, false},
      {"https://localhost:3000/*", "http://localhost:3000/", false, false},
      {"https://localhost:3000/*", "https://localhost:3000@evil.example/", false, false},
      {"https://localhost:3000/*", "https://evil.example/?https://localhost:3000/", false, false},
      {"https://localhost:3000/*", "https://localhost.evil.example:3000/", false, false},
      {"https://localhost:3000/*", "https://localhost:03000/", true, true},
      {"https://localhost:3000/*", "https:\\\\localhost:3000\\x", true, true},
      {"https://localhost:3000/*", "https://%6cocalhost:3000/", true, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(UrlPattern, AdjustmentOpensRootPathQueryAndFragment) {
  const MatchCase cases[] = {
      // A root path takes any path only with the adjustment.
      {"https://h.example/", "https://h.example/", true, true},
      {"https://h.example/", "https://h.example/deep/path", false, true},
      // No path at all is already any path.
      {"https://h.example", "https://h.example/deep/path", true, true},
      // A fragment without a query leaves the query empty by the standard; not here.
      {"https://h.example/p#top", "https://h.example/p?x=1#top", false, true},
      {"https://h.example/p#top", "https://h.example/p#other", false, false},
      // A given query still has to match.
      {"https://h.example/p?x=1", "https://h.example/p?x=2", false, false},
      {"https://h.example/p?x=1", "https://h.example/p?x=1#any", true, true},
      // A given path other than "/" still has to match.
      {"https://h.example/app", "https://h.example/other", false, false},
  };
  for (const auto& c : cases) check(c);
}

TEST(UrlPattern, NamedGroupsWildcardsAndModifiers) {
  const MatchCase cases[] = {
      {"https://h.example/books/:id", "https://h.example/books/42", true, true},
      {"https://h.example/books/:id", "https://h.example/books/", false, false},
      {"https://h.example/books/:id", "https://h.example/books/4/2", false, false},
      {"https://h.example/books/:id?", "https://h.example/books", true, true},
      {"https://h.example/books/:id?", "https://h.example/books/", false, false},
      {"https://h.example/:a+", "https://h.example/x/y/z", true, true},
      {"https://h.example/:a+", "https://h.example/", false, false},
      {"https://h.example/:a*", "https://h.example", false, false},  // path is "/"
      {"https://h.example/:a*", "https://h.example/x/y", true, true},
      {"https://h.example/a/:rest*/z", "https://h.example/a/b/c/z", true, true},
      {"https://h.example/a/:rest*/z", "https://h.example/a/z", true, true},
      {"https://h.example/a/:rest+/z", "https://h.example/a/z", false, false},
      {"https://h.example/{a/}*z", "https://h.example/a/a/z", true, true},
      {"https://h.example/{a/}*z", "https://h.example/z", true, true},
      {"https://h.example/{a/}+z", "https://h.example/z", false, false},
      {"https://h.example/x{.html}?", "https://h.example/x.html", true, true},
      {"https://h.example/x{.html}?", "https://h.example/x", true, true},
      {"https://h.example/*.html", "https://h.example/a/b.html", true, true},
      {"https://h.example/*.html", "https://h.example/a/b.htm", false, false},
      {"https://:sub.example.com/*", "https://app.example.com/", true, true},
      {"https://:sub.example.com/*", "https://a.b.example.com/", false, false},
      {"https://{*.}?example.com/*", "https://example.com/", true, true},
      {"https://{*.}?example.com/*", "https://app.example.com/", true, true},
      {"http{s}?://h.example/*", "http://h.example/", true, true},
      {"http{s}?://h.example/*", "https://h.example/", true, true},
      {"http{s}?://h.example/*", "ftp://h.example/", false, false},
      {"https://h.example/a\\*b", "https://h.example/a*b", true, true},
      {"https://h.example/a\\*b", "https://h.example/axb", false, false},
      {"https://h.example:*/*", "https://h.example:1234/", true, true},
      {"https://*:*@h.example/*", "https://h.example/", true, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(UrlPattern, CanonicalisesFixedText) {
  const MatchCase cases[] = {
      {"HTTPS://H.EXAMPLE/*", "https://h.example/", true, true},
      {"https://h.example:443/*", "https://h.example/", true, true},
      {"https://h.example/a/../b", "https://h.example/b", true, true},
      {"https://h.example/a b", "https://h.example/a%20b", true, true},
      {"https://h.example/p?a'b", "https://h.example/p?a'b", true, true},
      {"https://[\\:\\:1]:3000/*", "https://[0::1]:3000/", true, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(UrlPattern, UnparsableUrlsMatchNothing) {
  const auto pattern = UrlPattern::parse("*://*/*");
  ASSERT_TRUE(pattern) << pattern.error();
  for (const std::string_view url : {"", "not a url", "/relative", "https://", "https://a b/"}) {
    EXPECT_FALSE(pattern->test(url, Matching::standard)) << url;
    EXPECT_FALSE(pattern->test(url, Matching::permission_set)) << url;
  }
}

TEST(UrlPattern, RejectsBadPatterns) {
  for (const std::string_view text : {
           "/relative/*",                // no scheme and no base to resolve against
           "https://h.example/(\\d+)",   // regular-expression groups are not supported
           "https://h.example/:id/:id",  // duplicate group name
           "https://h.example/{a",       // unclosed group
           "https://h.example/a}",       // stray close
           "https://%61.example/*",      // percent-encoded host
           "https://h.example:99999/*",  // port out of range
           "https://h.example:8a/*",     // port not a number
           "https://[::1]/*",            // unescaped ":" in an IPv6 host
           "https://h.example/\\",       // trailing escape
           "ht_tp://h.example/*",        // bad scheme character
       }) {
    EXPECT_FALSE(UrlPattern::parse(text)) << text;
  }
}

TEST(UrlPattern, EscapedTextMatchesItself) {
  for (const std::string_view origin :
       {"https://localhost:3000", "https://[::1]:3000", "https://app.example.com"}) {
    const auto pattern = UrlPattern::parse(escape_pattern_text(origin) + "/*");
    ASSERT_TRUE(pattern) << origin << ": " << pattern.error();
    EXPECT_TRUE(pattern->test(std::string(origin) + "/x")) << origin;
  }
}

TEST(UrlPattern, LongUrlsStayCheap) {
  const auto pattern = UrlPattern::parse("https://*.example.com/*");
  ASSERT_TRUE(pattern);
  const std::string host(200, 'a');
  const std::string path(200'000, 'b');
  EXPECT_TRUE(pattern->test("https://" + host + ".example.com/" + path));
  EXPECT_FALSE(pattern->test("https://" + host + ".example.org/" + path));
}

}  // namespace
}  // namespace tessaloom::acl
