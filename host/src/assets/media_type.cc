/*
 * Picks a media type for a packaged file from its leading bytes where possible, and otherwise from
 * the path's extension. sniff_media_type tries fixed binary signatures, then an MPEG audio frame
 * header, RIFF and ftyp containers, byte-order marks and finally leading XML or HTML markup,
 * returning the first hit. choose_media_type puts sniffing and the extension table together, and
 * the extension table also supplies the "text/html" default. Only the first 512 bytes are ever
 * examined.
 */
#include "assets/media_type.h"

#include <array>
#include <cstddef>

namespace tessaloom::assets {
namespace {

// Signatures live in the first few hundred bytes; never scan further.
constexpr std::size_t kSniffLimit = 512;

using Bytes = std::span<const std::uint8_t>;

// The length check comes first, so a body too short gives false instead of a read past its end;
// bytes are compared exactly.
bool has_at(Bytes body, std::size_t offset, std::string_view signature) {
  if (body.size() < offset + signature.size()) return false;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    if (body[offset + i] != static_cast<std::uint8_t>(signature[i])) return false;
  }
  return true;
}

// Only A to Z are folded; every other byte passes through unchanged.
char ascii_lower(std::uint8_t c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// The signature must already be lowercase, since only the body's bytes are folded.
bool has_at_ignoring_case(Bytes body, std::size_t offset, std::string_view lower_signature) {
  if (body.size() < offset + lower_signature.size()) return false;
  for (std::size_t i = 0; i < lower_signature.size(); ++i) {
    if (ascii_lower(body[offset + i]) != lower_signature[i]) return false;
  }
  return true;
}

struct Signature {
  std::size_t offset;
  std::string_view bytes;
  std::string_view media_type;
};

using namespace std::string_view_literals;

// Checked in order, the first match wins. The sv suffix keeps embedded zero bytes, which a plain
// char pointer would end the string at.
constexpr auto kBinarySignatures = std::to_array<Signature>({
    {0, "\x89PNG\r\n\x1A\n"sv, "image/png"},
    {0, "\xFF\xD8\xFF"sv, "image/jpeg"},
    {0, "GIF87a"sv, "image/gif"},
    {0, "GIF89a"sv, "image/gif"},
    {0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    {0, "ID3"sv, "audio/mpeg"},
    {0, "OggS"sv, "audio/ogg"},
    {0, "fLaC"sv, "audio/flac"},
    {0, "\x1A\x45\xDF\xA3"sv, "video/webm"},
    {0, "wOFF"sv, "font/woff"},
    {0, "wOF2"sv, "font/woff2"},
    {0, "\x00\x01\x00\x00\x00"sv, "font/ttf"},
    {0, "%PDF-"sv, "application/pdf"},
    {0, "PK\x03\x04"sv, "application/zip"},
    {0, "\x1F\x8B\x08"sv, "application/gzip"},
    {0,
     "\x00"
     "asm"sv,
     "application/wasm"},
});

// An MPEG audio frame header: 11 sync bits, a defined version, layer III.
bool is_mp3_frame(Bytes body) {
  // Example: bytes FF FB 90 give (FB & E0) == E0 for sync, (FB >> 3) & 3 == 3 (not 1) for the
  // version, (FB >> 1) & 3 == 1 for layer III, and 90 >> 4 == 9 (not F) for the bitrate, so they
  // match.
  if (body.size() < 3 || body[0] != 0xFF) return false;
  const std::uint8_t b1 = body[1];
  const bool sync = (b1 & 0xE0) == 0xE0;
  const bool version_defined = ((b1 >> 3) & 0x03) != 0x01;
  const bool layer_three = ((b1 >> 1) & 0x03) == 0x01;
  const bool bitrate_valid = (body[2] >> 4) != 0x0F;
  return sync && version_defined && layer_three && bitrate_valid;
}

std::optional<std::string_view> sniff_container(Bytes body) {
  // A RIFF body with an unrecognised form type at offset 8 yields nothing rather than going on to
  // the ftyp check.
  if (has_at(body, 0, "RIFF")) {
    if (has_at(body, 8, "WEBP")) return "image/webp";
    if (has_at(body, 8, "WAVE")) return "audio/wav";
    return std::nullopt;
  }
  // Any ftyp box whose brand is not recognised is taken to be video/mp4.
  if (has_at(body, 4, "ftyp")) {
    if (has_at(body, 8, "avif") || has_at(body, 8, "avis")) return "image/avif";
    if (has_at(body, 8, "M4A ")) return "audio/mp4";
    return "video/mp4";
  }
  return std::nullopt;
}

std::optional<std::string_view> sniff_markup(Bytes body) {
  // Skips leading spaces, tabs, line feeds, carriage returns and form feeds, so markup after blank
  // lines still matches.
  std::size_t at = 0;
  while (at < body.size() && (body[at] == ' ' || body[at] == '\t' || body[at] == '\n' ||
                              body[at] == '\r' || body[at] == '\f')) {
    ++at;
  }
  // The XML declaration is matched case-sensitively, unlike the HTML starts below.
  if (has_at(body, at, "<?xml")) return "text/xml";

  // The tags a browser accepts as the start of an HTML document, each followed
  // by a space or ">" (so "<br>" counts, "<bread" does not).
  static constexpr std::array<std::string_view, 17> kHtmlStarts = {"<!doctype html",
                                                                   "<html",
                                                                   "<head",
                                                                   "<script",
                                                                   "<iframe",
                                                                   "<h1",
                                                                   "<div",
                                                                   "<font",
                                                                   "<table",
                                                                   "<a",
                                                                   "<style",
                                                                   "<title",
                                                                   "<b",
                                                                   "<body",
                                                                   "<br",
                                                                   "<p",
                                                                   "<!--"};
  for (const std::string_view start : kHtmlStarts) {
    if (!has_at_ignoring_case(body, at, start)) continue;
    const std::size_t end = at + start.size();
    // Example: for "<bread", "<b" matches but is followed by 'r', and "<br" matches but is
    // followed by 'e', so there is no verdict. A tag that ends exactly at the end of the sniffed
    // bytes does not count either.
    if (end < body.size() && (body[end] == ' ' || body[end] == '>')) return "text/html";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> sniff_media_type(Bytes body) {
  // Cutting the body to kSniffLimit bounds the work on large files; a signature lying beyond it is
  // never seen.
  body = body.first(std::min(body.size(), kSniffLimit));
  for (const Signature& signature : kBinarySignatures) {
    if (has_at(body, signature.offset, signature.bytes)) return signature.media_type;
  }
  if (is_mp3_frame(body)) return "audio/mpeg";
  if (auto container = sniff_container(body)) return container;
  // Byte-order marks say "text", not which kind.
  if (has_at(body, 0, "\xEF\xBB\xBF") || has_at(body, 0, "\xFE\xFF") ||
      has_at(body, 0, "\xFF\xFE")) {
    return "text/plain";
  }
  // Markup comes last, so a body that starts with a byte-order mark stays "text/plain" even if
  // HTML follows.
  return sniff_markup(body);
}

std::string_view media_type_for_extension(std::string_view path) {
  // Uses the last dot anywhere in the path, so "dir.v2/file" gives the extension "v2/file" and
  // falls back to "text/html". The match is case-sensitive, so "CSS" is unknown too.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  const std::string_view extension = path.substr(dot + 1);

  struct Known {
    std::string_view extension;
    std::string_view media_type;
  };
  static constexpr auto kKnown = std::to_array<Known>({
      {"bin", "application/octet-stream"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
  });
  for (const Known& known : kKnown) {
    if (extension == known.extension) return known.media_type;
  }
  return "text/html";
}

std::string_view choose_media_type(Bytes body, std::string_view path) {
  // An SVG that starts with an XML declaration would otherwise sniff as "text/xml", so the
  // extension decides for SVG.
  if (!path.ends_with(".svg")) {
    const auto sniffed = sniff_media_type(body);
    // A "text/plain" verdict only means a byte-order mark was seen, so the extension decides; a
    // ".css" file with a mark still gets "text/css".
    if (sniffed && *sniffed != "text/plain") return *sniffed;
  }
  return media_type_for_extension(path);
}

}  // namespace tessaloom::assets
