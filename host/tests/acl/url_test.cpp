#include "acl/url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace tessaloom::acl {
namespace {

struct Expected {
  std::string_view hostname;
  std::string_view port;
  std::string_view pathname;
  std::string_view search = "";
  std::string_view hash = "";
};

struct UrlCase {
  std::string_view name;
  std::string_view input;
  std::optional<Expected> expected;  // empty: refused as unparsable
};

void check(const UrlCase& c) {
  const auto url = parse_url(c.input);
  ASSERT_EQ(url.has_value(), c.expected.has_value()) << c.name << ": " << c.input;
  if (!url) return;
  EXPECT_EQ(url->hostname, c.expected->hostname) << c.name;
  EXPECT_EQ(url->port, c.expected->port) << c.name;
  EXPECT_EQ(url->pathname, c.expected->pathname) << c.name;
  EXPECT_EQ(url->search, c.expected->search) << c.name;
  EXPECT_EQ(url->hash, c.expected->hash) << c.name;
}

TEST(ParseUrl, ReadsComponentsLikeABrowser) {
  const UrlCase cases[] = {
      {"plain", "https://app.example.com/a/b?x=1#top",
       Expected{"app.example.com", "", "/a/b", "x=1", "top"}},
      {"bare origin gets root path", "https://app.example.com",
       Expected{"app.example.com", "", "/"}},
      {"host case folded", "HTTPS://App.EXAMPLE.com/", Expected{"app.example.com", "", "/"}},
      {"default port dropped", "https://h.example:443/", Expected{"h.example", "", "/"}},
      {"port leading zeros", "https://h.example:03000/", Expected{"h.example", "3000", "/"}},
      {"empty port", "https://h.example:/", Expected{"h.example", "", "/"}},
      {"dot segments", "https://h.example/a/./b/../c", Expected{"h.example", "", "/a/c"}},
      {"encoded dot segments", "https://h.example/a/%2E%2e/c", Expected{"h.example", "", "/c"}},
      {"trailing dot-dot", "https://h.example/a/b/..", Expected{"h.example", "", "/a/"}},
      {"dot-dot above root", "https://h.example/../../x", Expected{"h.example", "", "/x"}},
      {"percent-encoded host decoded", "https://%61pp.example.com/",
       Expected{"app.example.com", "", "/"}},
      {"decimal IPv4", "https://2130706433:3000/", Expected{"127.0.0.1", "3000", "/"}},
      {"hex and octal IPv4", "https://0x7f.0.0.01/", Expected{"127.0.0.1", "", "/"}},
      {"IPv6 compressed", "https://[0:0:0:0:0:0:0:1]:3000/", Expected{"[::1]", "3000", "/"}},
      {"backslashes as slashes", "https:\\\\h.example\\a\\b", Expected{"h.example", "", "/a/b"}},
      {"missing slashes", "https:h.example/x", Expected{"h.example", "", "/x"}},
      {"surrounding spaces and tabs", "  https://h.ex\tample/\n ", Expected{"h.example", "", "/"}},
      {"quote in query escaped", "https://h.example/?a'b", Expected{"h.example", "", "/", "a%27b"}},
      {"app scheme keeps its host", "app://localhost/index.html",
       Expected{"localhost", "", "/index.html"}},
      {"opaque path", "mailto:someone@example.com", Expected{"", "", "someone@example.com"}},
      {"brackets in query kept", "https://h.example/t?filter[status]=open",
       Expected{"h.example", "", "/t", "filter[status]=open"}},
      {"bar in path kept", "https://h.example/a|b", Expected{"h.example", "", "/a|b"}},
      {"space and UTF-8 escaped", "https://h.example/a b/\xc3\xa4?\xc3\xa4 b#\xc3\xa4 `",
       Expected{"h.example", "", "/a%20b/%C3%A4", "%C3%A4%20b", "%C3%A4%20%60"}},
      {"second hash stays in fragment", "https://h.example/p#a#b",
       Expected{"h.example", "", "/p", "", "a#b"}},
      {"stray percent kept", "https://h.example/50%?q=%", Expected{"h.example", "", "/50%", "q=%"}},
      {"trailing empty segment", "https://h.example/a/", Expected{"h.example", "", "/a/"}},
  };
  for (const auto& c : cases) check(c);
}

TEST(ParseUrl, UserinfoIsNotTheHost) {
  const auto url = parse_url("https://localhost:3000@evil.example/");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->hostname, "evil.example");
  EXPECT_EQ(url->username, "localhost");
  EXPECT_EQ(url->password, "3000");
}

TEST(ParseUrl, RefusesWhatIsNoAbsoluteUrl) {
  const UrlCase cases[] = {
      {"empty", "", std::nullopt},
      {"relative", "/index.html", std::nullopt},
      {"no scheme", "app.example.com/", std::nullopt},
      {"special scheme without host", "https:///", std::nullopt},
      {"space in host", "https://a b.example/", std::nullopt},
      {"encoded slash in host", "https://evil.example%2f.app.example.com/", std::nullopt},
      {"encoded at sign in host", "https://app.example.com%40evil.example/", std::nullopt},
      {"encoded NUL in host", "https://app.example.com%00.evil.example/", std::nullopt},
      {"two at signs", "https://a@b@app.example.com/", std::nullopt},
      {"port too large", "https://h.example:65536/", std::nullopt},
      {"port not a number", "https://h.example:3x/", std::nullopt},
      {"bad IPv4 part", "https://1.2.3.256/", std::nullopt},
      {"bad octal", "https://09.1/", std::nullopt},
      {"international host", "https://\xc3\xa4pp.example.com/", std::nullopt},
      {"file URL", "file:///etc/passwd", std::nullopt},
      {"raw space in host", "https://h.example a/", std::nullopt},
      {"bar in host", "https://h|example/", std::nullopt},
  };
  for (const auto& c : cases) check(c);
}

TEST(ParseUrl, EncodedDotInHostJoinsLabels) {
  const auto url = parse_url("https://app.example.com%2eevil.example/");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->hostname, "app.example.com.evil.example");
}

TEST(UrlScheme, IsLowerCaseAndNeedsAColon) {
  EXPECT_EQ(url_scheme("APP://localhost/"), "app");
  EXPECT_EQ(url_scheme(" app:x"), "app");
  EXPECT_EQ(url_scheme("app"), "");
  EXPECT_EQ(url_scheme("/app:x"), "");
  EXPECT_EQ(url_scheme("1app:x"), "");
}

}  // namespace
}  // namespace tessaloom::acl
