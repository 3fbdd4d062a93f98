/*
 * Resolves a request path against the packaged table by trying candidate keys in turn, with the
 * shell page as the last resort.
 */
#include "assets/asset_lookup.h"

#include <string>

#include "assets/brotli_payload.h"

namespace tessaloom::assets {
namespace {

std::optional<FoundAsset> decompress_key(const AssetTable& table, std::string_view key) {
  const auto entry = table.find(key);
  if (!entry) return std::nullopt;
  auto bytes = decompress_payload(*entry);
  if (!bytes) return std::nullopt;
  return FoundAsset{entry->key, std::move(*bytes)};
}

}  // namespace

std::optional<FoundAsset> lookup_asset(const AssetTable& table, std::string_view path) {
  std::string key = "/" + std::string(path);
  const std::size_t base = key.size();
  // For path "privacy" the keys tried are "/privacy", "/privacy.html" and "/privacy/index.html";
  // resize cuts the key back to its base before each suffix.
  for (const std::string_view suffix : {"", ".html", "/index.html"}) {
    key.resize(base);
    key += suffix;
    if (auto found = decompress_key(table, key)) return found;
  }
  // If the shell page is missing or fails to decompress, the result is empty.
  return decompress_key(table, "/index.html");
}

}  // namespace tessaloom::assets
