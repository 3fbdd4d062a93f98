/*
 * Tests the three media-type functions. sniff_media_type looks only at leading bytes for known
 * signatures. media_type_for_extension maps a file name's last extension through a fixed table.
 * choose_media_type combines the two: it prefers the signature, except that SVG paths and a
 * plain-text verdict defer to the extension. Each test is a table of cases run under SCOPED_TRACE,
 * so a failure names its case.
 */
#include "assets/media_type.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace tessaloom::assets {
namespace {

using testing::as_bytes;
using namespace std::string_literals;

struct SniffCase {
  const char* fault;
  std::string body;
  std::optional<std::string_view> media_type;
};

TEST(SniffMediaType, RecognisesSignaturesAndNothingElse) {
  // Anything without a recognised signature gives nullopt rather than a guess. That covers JSON,
  // scripts, SVG, RIFF data that is neither WebP nor WAVE, an AAC frame and an empty body.
  // Whitespace before an XML or HTML marker is skipped, and the doctype match ignores case. A tag
  // name must match in full, not just as a prefix. A byte-order mark yields text/plain even when
  // HTML follows it. Literals that contain NUL bytes use the s suffix so those bytes are kept.
  const SniffCase cases[] = {
      {"PNG", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "image/png"},
      {"WebP", "RIFF\x1A\0\0\0WEBPVP8L"s, "image/webp"},
      {"RIFF that is not WebP or WAVE", "RIFF\x1A\0\0\0AVI LIST"s, std::nullopt},
      {"MP3 with ID3 tag", "ID3\x04\0\0\0\0\0\x0A"s, "audio/mpeg"},
      {"MP3 frame without tag", "\xFF\xFB\x90\x64\0\0"s, "audio/mpeg"},
      {"AAC frame is not MP3", "\xFF\xF1\x50\x80\0\0"s, std::nullopt},
      {"ICO", "\0\0\1\0\1\0\x10\x10"s, "image/vnd.microsoft.icon"},
      {"JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, "image/jpeg"},
      {"MP4",
       "\0\0\0\x18"
       "ftypmp42"s,
       "video/mp4"},
      {"WOFF2", "wOF2\0\1\0\0"s, "font/woff2"},
      {"XML declaration", "<?xml version=\"1.0\"?><urlset/>", "text/xml"},
      {"XML after whitespace", "\n  <?xml version=\"1.0\"?>", "text/xml"},
      {"HTML doctype", "<!doctype html>\n<html>", "text/html"},
      {"HTML doctype in capitals after whitespace", "\r\n\t<!DOCTYPE HTML>", "text/html"},
      {"HTML element", "<p>Hello</p>", "text/html"},
      {"HTML comment", "<!-- page --><div></div>", "text/html"},
      {"tag name only as a prefix", "<bread>", std::nullopt},
      {"comment without a terminator", "<!--x-->", std::nullopt},
      {"SVG has no signature of its own", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
       std::nullopt},
      {"JSON", "{\"name\":\"Tessaloom\"}", std::nullopt},
      {"JavaScript", "import{a}from\"./a.js\";", std::nullopt},
      {"byte-order mark only says text", "\xEF\xBB\xBF<!doctype html>", "text/plain"},
      {"UTF-16 byte-order mark", "\xFF\xFE<\0h\0"s, "text/plain"},
      {"empty file", "", std::nullopt},
  };
  for (const SniffCase& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(sniff_media_type(as_bytes(c.body)), c.media_type);
  }
}

TEST(SniffMediaType, LooksOnlyAtTheLeadingBytes) {
  // 4096 spaces push the doctype past the bytes that are examined, so skipping whitespace stops
  // early and nothing is recognised.
  const std::string late_doctype = std::string(4096, ' ') + "<!doctype html>";
  EXPECT_EQ(sniff_media_type(as_bytes(late_doctype)), std::nullopt);
}

TEST(MediaTypeForExtension, CoversTheWholeTable) {
  // Any file not covered by the table falls back to text/html. That includes a missing extension,
  // unknown extensions such as .webmanifest and .xml, a dot only in a directory name, and a
  // trailing dot. Only the last extension counts, so archive.tar.gz is judged by .gz. Stylesheet
  // source extensions all map to text/css.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a.bin", "application/octet-stream"},
      {"a.css", "text/css"},
      {"a.less", "text/css"},
      {"a.sass", "text/css"},
      {"a.styl", "text/css"},
      {"a.csv", "text/csv"},
      {"a.html", "text/html"},
      {"favicon.ico", "image/vnd.microsoft.icon"},
      {"assets/index-Bx3_k9-Q.js", "text/javascript"},
      {"a.mjs", "text/javascript"},
      {"emojibase.json", "application/json"},
      {"a.jsonld", "application/ld+json"},
      {"a.mp4", "video/mp4"},
      {"a.rtf", "application/rtf"},
      {"images/logos/Logo.svg", "image/svg+xml"},
      {"robots.txt", "text/plain"},
      {"manifest.webmanifest", "text/html"},
      {"sitemap.xml", "text/html"},
      {"archive.tar.gz", "text/html"},
      {"apple-app-site-association", "text/html"},
      {".well-known/apple-app-site-association", "text/html"},
      {"v1.2/readme", "text/html"},
      {"trailing.", "text/html"},
  };
  for (const auto& [path, media_type] : cases) {
    EXPECT_EQ(media_type_for_extension(path), media_type) << path;
  }
}

struct ChooseCase {
  const char* fault;
  std::string body;
  std::string_view path;
  std::string_view media_type;
};

TEST(ChooseMediaType, SignatureFirstExceptForSvgAndPlainText) {
  // A signature wins even over a .txt name. SVG paths skip sniffing, so an SVG that opens like XML
  // or HTML stays image/svg+xml. A text/plain verdict from a byte-order mark defers to the
  // extension. An HTML body under a .js path is sniffed as text/html.
  const ChooseCase cases[] = {
      {"signature beats the extension", "\x89PNG\r\n\x1A\n"s, "photo.txt", "image/png"},
      {"SVG with an XML declaration is not sniffed", "<?xml version=\"1.0\"?><svg/>",
       "images/logos/Logo.svg", "image/svg+xml"},
      {"SVG starting like HTML is not sniffed", "<!-- icon --> <svg/>", "Tag.svg", "image/svg+xml"},
      {"a text verdict falls back to the extension", "\xEF\xBB\xBF{\"a\":1}", "bom.json",
       "application/json"},
      {"no signature uses the extension", "{\"name\":\"Tessaloom\"}", "manifest.webmanifest",
       "text/html"},
      {"XML is typed by its signature", "<?xml version=\"1.0\"?><browserconfig/>",
       "browserconfig.xml", "text/xml"},
      {"shell page for a script path is HTML", "<!doctype html><html>", "assets/gone-12345678.js",
       "text/html"},
  };
  for (const ChooseCase& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(choose_media_type(as_bytes(c.body), c.path), c.media_type);
  }
}

}  // namespace
}  // namespace tessaloom::assets
