/*
 * Drives answer_app_request end to end, both against the generated fixture table and against small
 * tables built in memory. expect_serves checks for status 200, the Content-Type header, and a body
 * equal to the disk fixture named by served_key. The later tests build OwnedAssetTable values from
 * hand-made PackedFile entries to reach the corrupt-payload and missing-shell paths that the
 * fixture table can't produce.
 */
#include "assets/scheme_handler.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "owned_table.h"

namespace tessaloom::assets {
namespace {

using testing::body_text;
using testing::header;
using testing::kWindowOrigin;
using testing::read_fixture;

// served_key is the table key whose bytes should come back. It can differ from the URL's path when
// a fallback applies.
struct Case {
  const char* fault;
  std::string_view url;
  std::string_view served_key;
  std::string_view media_type;
};

// Comparing the body with the file on disk proves both that decompression worked and that the
// right fallback file was chosen.
void expect_serves(const Case& c) {
  SCOPED_TRACE(c.fault);
  const Response response = answer_app_request(fixture_assets(), c.url, kWindowOrigin);
  EXPECT_EQ(response.status, 200) << c.url;
  EXPECT_EQ(header(response, "Content-Type"), std::string(c.media_type)) << c.url;
  EXPECT_EQ(body_text(response), read_fixture(c.served_key)) << c.url;
}

TEST(AnswerAppRequest, ServesPagesAndTheirFallbacks) {
  // The cases show the lookup order. The exact key comes first, then "<path>.html" beside a
  // directory (which beats "<path>/index.html"), then the directory page. Any path still
  // unmatched, such as client routes, deep links or stale hashed chunks, gets /index.html. That
  // page is typed text/html by sniffing, even under a .js path.
  const Case cases[] = {
      {"bare origin", "app://localhost", "/index.html", "text/html"},
      {"bare origin with slash", "app://localhost/", "/index.html", "text/html"},
      {"directory page without slash", "app://localhost/privacy", "/privacy/index.html",
       "text/html"},
      {"directory page with slash", "app://localhost/privacy/", "/privacy/index.html", "text/html"},
      {"page beside its directory wins over the directory page", "app://localhost/help",
       "/help.html", "text/html"},
      {"page by its full key", "app://localhost/privacy/index.html", "/privacy/index.html",
       "text/html"},
      {"client route", "app://localhost/signin", "/index.html", "text/html"},
      {"client route with an id", "app://localhost/tasks/123", "/index.html", "text/html"},
      {"meeting-room address", "app://localhost/my-space/meets/6650c0ffee0ddba11ad0beef",
       "/index.html", "text/html"},
      {"deep link with a query", "app://localhost/my-space/tasks?t=6650c0ffee0ddba11ad0beef",
       "/index.html", "text/html"},
      {"stale chunk gets the shell as HTML, not as a script",
       "app://localhost/assets/index-OLDHASH1.js", "/index.html", "text/html"},
  };
  for (const Case& c : cases) expect_serves(c);
}

TEST(AnswerAppRequest, TypesFilesBySignatureThenExtension) {
  // The type comes from choose_media_type applied to the served bytes. MP3 files are recognised by
  // signature even with a query and fragment, while .webmanifest and files without an extension
  // fall to text/html. JSON with a byte-order mark stays JSON, and an empty .txt file gets
  // text/plain from its extension.
  const Case cases[] = {
      {"sound with query and fragment by its signature",
       "app://localhost/sounds/calling.mp3?v=3#t=1", "/sounds/calling.mp3", "audio/mpeg"},
      {"sound without an ID3 tag", "app://localhost/sounds/ringcall.mp3", "/sounds/ringcall.mp3",
       "audio/mpeg"},
      {"percent-encoded dot", "app://localhost/images/basiced/IconDefined1%2Epng",
       "/images/basiced/IconDefined1.png", "image/png"},
      {"SVG without sniffing", "app://localhost/images/logos/Logo.svg", "/images/logos/Logo.svg",
       "image/svg+xml"},
      {"SVG that starts like HTML", "app://localhost/images/basic/Tag.svg", "/images/basic/Tag.svg",
       "image/svg+xml"},
      {"web-app manifest has no signature or known extension",
       "app://localhost/manifest.webmanifest", "/manifest.webmanifest", "text/html"},
      {"XML by sniffing", "app://localhost/browserconfig.xml", "/browserconfig.xml", "text/xml"},
      {"sitemap by sniffing", "app://localhost/sitemap.xml", "/sitemap.xml", "text/xml"},
      {"WebP", "app://localhost/images/background/abstract.webp",
       "/images/background/abstract.webp", "image/webp"},
      {"icon", "app://localhost/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
      {"script", "app://localhost/assets/index-Bx3_k9-Q.js", "/assets/index-Bx3_k9-Q.js",
       "text/javascript"},
      {"stylesheet", "app://localhost/assets/index-D4rT7u2Z.css", "/assets/index-D4rT7u2Z.css",
       "text/css"},
      {"JSON", "app://localhost/emojibase.json", "/emojibase.json", "application/json"},
      {"JSON with a byte-order mark", "app://localhost/bom.json", "/bom.json", "application/json"},
      {"dot directory", "app://localhost/.well-known/assetlinks.json",
       "/.well-known/assetlinks.json", "application/json"},
      {"file without extension", "app://localhost/apple-app-site-association",
       "/apple-app-site-association", "text/html"},
      {"plain text", "app://localhost/robots.txt", "/robots.txt", "text/plain"},
      {"encoded space", "app://localhost/docs/read%20me.txt", "/docs/read me.txt", "text/plain"},
      {"empty file", "app://localhost/empty.txt", "/empty.txt", "text/plain"},
      {"binary bytes pass through unchanged", "app://localhost/bytes/all-bytes.bin",
       "/bytes/all-bytes.bin", "application/octet-stream"},
  };
  for (const Case& c : cases) expect_serves(c);
}

TEST(AnswerAppRequest, HeadersAreTheWindowOriginAndTheTypeOnly) {
  // The third argument is echoed unchanged in Access-Control-Allow-Origin. Comparing the whole
  // vector proves that no other headers are sent and that, on success, the origin header comes
  // before Content-Type.
  const Response response =
      answer_app_request(fixture_assets(), "app://localhost/robots.txt", "https://tessaloom.com");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Access-Control-Allow-Origin", "https://tessaloom.com"}, {"Content-Type", "text/plain"}};
  EXPECT_EQ(response.headers, expected);
}

// An invalid byte in the stored page comes back as the three-byte U+FFFD sequence, so this page
// body is not passed through raw the way the .bin file is.
TEST(AnswerAppRequest, PageWithInvalidUtf8IsServedAsValidText) {
  const Response response =
      answer_app_request(fixture_assets(), "app://localhost/legacy", kWindowOrigin);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(body_text(response), "<!doctype html>\n<p>caf\xEF\xBF\xBD</p>\n");
  EXPECT_EQ(header(response, "Content-Type"), "text/html");
}

using asset_pack::compress_table;
using asset_pack::OwnedAssetTable;
using asset_pack::PackedFile;

PackedFile pack(std::string key, std::string_view text) {
  auto packed = asset_pack::pack_bytes(std::move(key), testing::as_bytes(text), 5);
  EXPECT_TRUE(packed.ok());
  return std::move(packed.value());
}

TEST(AnswerAppRequest, CorruptPayloadCountsAsNotFound) {
  std::vector<PackedFile> files;
  files.push_back(pack("/index.html", "<!doctype html>"));
  // The payload is not Brotli, so decompression fails and /privacy/index.html counts as absent.
  // The request then falls through to the shell page.
  files.push_back({"/privacy/index.html", {'b', 'r', 'o', 'k', 'e', 'n'}, 40, std::nullopt});
  const OwnedAssetTable table(std::move(files));

  const Response response =
      answer_app_request(table.table(), "app://localhost/privacy", kWindowOrigin);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(body_text(response), "<!doctype html>");
}

TEST(AnswerAppRequest, CorruptShellPageIsA500) {
  // Here the shell page itself is corrupt, so there is nothing left to fall back to, and the
  // answer is a 500.
  const OwnedAssetTable table(
      std::vector<PackedFile>{{"/index.html", {0xFF, 0xFF, 0xFF}, 15, std::nullopt}});
  const Response response = answer_app_request(table.table(), "app://localhost/", kWindowOrigin);
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(body_text(response), "asset not found: index.html");
}

TEST(AnswerAppRequest, MissingShellPageIsA500WithPlainText) {
  // This table has no /index.html, so any request without its own file has no fallback.
  const OwnedAssetTable table = compress_table({{"/robots.txt", "User-agent: *\n"}});

  const Response missing =
      answer_app_request(table.table(), "app://localhost/my%20space/tasks/?t=1", "app://localhost");
  EXPECT_EQ(missing.status, 500);
  EXPECT_EQ(body_text(missing), "asset not found: my space/tasks");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", "app://localhost"}};
  EXPECT_EQ(missing.headers, expected);

  // The same table still serves a file that exists; only the fallback needs /index.html.
  const Response present =
      answer_app_request(table.table(), "app://localhost/robots.txt", "app://localhost");
  EXPECT_EQ(present.status, 200);
  EXPECT_EQ(body_text(present), "User-agent: *\n");
}

}  // namespace
}  // namespace tessaloom::assets
