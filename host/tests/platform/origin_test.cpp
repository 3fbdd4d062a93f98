#include "platform/origin.h"

#include <gtest/gtest.h>

namespace tessaloom::platform {
namespace {

struct OriginCase {
  const char* url;
  const char* origin;  // nullptr: refused
};

TEST(Origin, ReadsSchemeHostAndPortOfAbsoluteUrls) {
  const OriginCase cases[] = {
      {"https://localhost:3000/", "https://localhost:3000"},
      {"https://localhost:3000", "https://localhost:3000"},
      {"app://localhost/index.html?x=1#y", "app://localhost"},
      {"HTTPS://App.Example.COM/Path", "https://app.example.com"},
      {"https://example.com:443/", "https://example.com"},
      {"http://example.com:80/", "http://example.com"},
      {"http://example.com:443/", "http://example.com:443"},
      {"https://user:secret@example.com:8443/x", "https://example.com:8443"},
      {"https://[::1]:3000/", "https://[::1]:3000"},
      {"https://example.com:/", "https://example.com"},
      {"https://example.com?q=a/b", "https://example.com"},
      {"https://example.com#frag", "https://example.com"},
  };
  for (const auto& c : cases) {
    const auto origin = parse_origin(c.url);
    ASSERT_TRUE(origin.ok()) << c.url;
    EXPECT_EQ(origin->serialise(), c.origin) << c.url;
  }
}

TEST(Origin, RefusesTextsThatAreNotAbsoluteUrlsWithAHost) {
  const char* refused[] = {
      "",
      "localhost:3000",
      "/relative/path",
      "https:///nohost",
      "https://",
      "https://example.com:99999/",
      "https://example.com:12ab/",
      "https://[::1/",
      "https://[::1]x/",
      "1https://example.com/",
      "https://exa mple.com/",
      "ht tp://example.com/",
  };
  for (const char* url : refused) EXPECT_FALSE(parse_origin(url).ok()) << url;
}

TEST(Origin, BackslashEndsTheAuthorityAsInBrowsers) {
  // A browser loads "https://evil.example\@good.example/" from evil.example.
  const auto origin = parse_origin("https://evil.example\\@good.example/");
  ASSERT_TRUE(origin.ok());
  EXPECT_EQ(origin->serialise(), "https://evil.example");
}

TEST(Origin, WindowOnAUrlWithoutHostHasTheOpaqueOrigin) {
  EXPECT_EQ(window_origin("about:blank"), "null");
  EXPECT_EQ(window_origin("data:text/html,<p>hi</p>"), "null");
  EXPECT_EQ(window_origin("app://localhost/index.html"), "app://localhost");
}

}  // namespace
}  // namespace tessaloom::platform
