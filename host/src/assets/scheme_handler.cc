/*
 * Builds the response to one app-scheme request. The URL is normalised to a path and looked up in
 * the packaged asset table. The result is either a plain-text not-found message or the asset's
 * bytes with a media type chosen from both bytes and path, and both answers echo the window's
 * origin.
 */
#include "assets/scheme_handler.h"

#include "assets/asset_lookup.h"
#include "assets/media_type.h"
#include "assets/request_path.h"
#include "assets/utf8.h"

namespace tessaloom::assets {
namespace {

Response not_found(const std::string& path, std::string_view window_origin) {
  const std::string message = "asset not found: " + path;
  return Response{
      500,
      {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", std::string(window_origin)}},
      {message.begin(), message.end()}};
}

// Pages are served as text: ill-formed UTF-8 becomes U+FFFD.
void make_page_text_valid(std::vector<std::uint8_t>& body) {
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  if (is_valid_utf8(text)) return;
  const std::string valid = to_valid_utf8(text);
  body.assign(valid.begin(), valid.end());
}

}  // namespace

Response answer_app_request(const AssetTable& table, std::string_view request_url,
                            std::string_view window_origin) {
  const std::string path = normalise_request_path(request_url);
  auto found = lookup_asset(table, path);
  if (!found) return not_found(path, window_origin);

  // Only keys ending in .html are repaired, before the media type is chosen. Every other asset is
  // returned byte for byte, so binary files are never rewritten.
  if (found->key.ends_with(".html")) make_page_text_valid(found->bytes);
  const std::string_view media_type = choose_media_type(found->bytes, path);
  return Response{200,
                  {{"Access-Control-Allow-Origin", std::string(window_origin)},
                   {"Content-Type", std::string(media_type)}},
                  std::move(found->bytes)};
}

}  // namespace tessaloom::assets
