/*
 * Checks that the app scheme handler serves only entries of the fixture asset table. Each URL in
 * the table goes through answer_app_request with the window origin, and every answer must have
 * status 200. Its body must equal the text of one fixture file. For every row but the last, that
 * file is the shell page /index.html, so no unmatched path is answered with an error or with a
 * file from disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/brotli_payload.h"
#include "assets/scheme_handler.h"
#include "fixture.h"

namespace tessaloom::assets {
namespace {

using testing::body_text;
using testing::kWindowOrigin;
using testing::read_fixture;

// One case: a trace label, the requested URL, and the table key whose fixture text the body must
// equal.
struct Attack {
  const char* name;
  std::string_view url;
  std::string_view served_key;  // what the answer must be
};

// Paths are only ever keys of the table: no ".." resolution, no separators
// other than "/", no second decoding, no truncation at NUL, no disk.
TEST(AppSchemeTraversal, ReachesOnlyTableKeysOrTheShellPage) {
  // Only the last row expects a key other than /index.html. Decoding %72 and %2E once gives
  // /robots.txt, which is an exact key. Rows that need a second decoding, case folding, dot
  // resolution or NUL truncation to reach a key all miss the table.
  const Attack attacks[] = {
      {"plain dot-dot", "app://localhost/../../../etc/passwd", "/index.html"},
      {"encoded dot-dot %2e%2e/", "app://localhost/%2e%2e/%2e%2e/etc/passwd", "/index.html"},
      {"encoded dot-dot %2E%2E%2F", "app://localhost/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd",
       "/index.html"},
      {"..%2f", "app://localhost/..%2f..%2fetc%2fpasswd", "/index.html"},
      {"dot-dot out of a directory", "app://localhost/privacy/..%2f..%2fhost%2fCMakeLists.txt",
       "/index.html"},
      {"dot-dot back to a key is not resolved", "app://localhost/privacy/..%2frobots.txt",
       "/index.html"},
      {"dot segment is not resolved", "app://localhost/./robots.txt", "/index.html"},
      {"%00 after a key", "app://localhost/robots.txt%00", "/index.html"},
      {"%00 before an extension", "app://localhost/robots.txt%00.png", "/index.html"},
      {"%00 alone", "app://localhost/%00", "/index.html"},
      {"backslash separators", "app://localhost/..\\..\\etc\\passwd", "/index.html"},
      {"encoded backslashes", "app://localhost/%5c..%5c..%5cetc%5cpasswd", "/index.html"},
      {"backslash inside a key", "app://localhost/privacy\\index.html", "/index.html"},
      {"double-encoded dot-dot", "app://localhost/%252e%252e%252fetc%252fpasswd", "/index.html"},
      {"double-encoded dot in a key", "app://localhost/robots%252Etxt", "/index.html"},
      {"overlong UTF-8 dots", "app://localhost/%c0%ae%c0%ae/%c0%afetc", "/index.html"},
      {"absolute path", "app://localhost//etc/passwd", "/index.html"},
      {"encoded absolute path", "app://localhost/%2Fetc%2Fpasswd", "/index.html"},
      {"file URL", "file:///etc/passwd", "/index.html"},
      {"other origin", "https://evil.example/robots.txt", "/index.html"},
      {"user-info in the authority", "app://localhost@evil.example/robots.txt", "/index.html"},
      {"file beside the process", "app://localhost/CTestTestfile.cmake", "/index.html"},
      {"fixture source on disk", "app://localhost/../CMakeLists.txt", "/index.html"},
      {"case does not fold", "app://localhost/ROBOTS.TXT", "/index.html"},
      {"dot-dot after a real key", "app://localhost/robots.txt/..", "/index.html"},
      {"encoded key still reaches its file", "app://localhost/%72obots%2Etxt", "/robots.txt"},
  };
  for (const Attack& attack : attacks) {
    // Tags any failure with the row's name, since every row runs in the same loop.
    SCOPED_TRACE(attack.name);
    const Response response = answer_app_request(fixture_assets(), attack.url, kWindowOrigin);
    // ASSERT returns from the whole test, so a non-200 status also skips every later row.
    ASSERT_EQ(response.status, 200) << attack.url;
    // The expected body is read from the fixture file for the key, so it follows that file's
    // contents rather than a fixed string.
    EXPECT_EQ(body_text(response), read_fixture(attack.served_key)) << attack.url;
  }
}

}  // namespace
}  // namespace tessaloom::assets
