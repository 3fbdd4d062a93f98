#include "assets/request_path.h"

#include <gtest/gtest.h>

namespace tessaloom::assets {
namespace {

struct Case {
  const char* fault;
  std::string_view url;
  std::string_view path;
};

TEST(RequestPath, NormalisesLikeTheAssetLookupExpects) {
  const Case cases[] = {
      {"bare origin is the shell page", "app://localhost", "index.html"},
      {"bare origin with slash is the shell page", "app://localhost/", "index.html"},
      {"query on the bare origin", "app://localhost/?next=/tasks", "index.html"},
      {"plain file", "app://localhost/sounds/calling.mp3", "sounds/calling.mp3"},
      {"directory without slash", "app://localhost/privacy", "privacy"},
      {"trailing slash is removed", "app://localhost/privacy/", "privacy"},
      {"only one trailing slash is removed", "app://localhost/privacy//", "privacy/"},
      {"query and fragment are cut", "app://localhost/sounds/calling.mp3?v=2#t=3",
       "sounds/calling.mp3"},
      {"fragment before a question mark", "app://localhost/a#b?c", "a"},
      {"slash before the query is removed", "app://localhost/privacy/?lang=en", "privacy"},
      {"encoded dot is decoded", "app://localhost/images/basiced/IconDefined1%2Epng",
       "images/basiced/IconDefined1.png"},
      {"encoded space", "app://localhost/docs/read%20me.txt", "docs/read me.txt"},
      {"encoded question mark is not a query", "app://localhost/a%3Fb", "a?b"},
      {"decoding happens once", "app://localhost/robots%252Etxt", "robots%2Etxt"},
      {"broken escapes stay as they are", "app://localhost/%zz%4", "%zz%4"},
      {"encoded UTF-8", "app://localhost/%E2%9C%93", "\xE2\x9C\x93"},
      {"invalid UTF-8 becomes U+FFFD", "app://localhost/x%FFy", "x\xEF\xBF\xBDy"},
      {"encoded slash after the leading one", "app://localhost/%2F", "/"},
      {"trailing slash is removed before decoding", "app://localhost/a%2F", "a/"},
      {"first character dropped is a whole character", "app://localhost%C3%A9x", "x"},
      {"another origin gives the empty path", "https://tessaloom.com/privacy", "index.html"},
      {"empty URL", "", "index.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(normalise_request_path(c.url), c.path) << c.url;
  }
}

}  // namespace
}  // namespace tessaloom::assets
