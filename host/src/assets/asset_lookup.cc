#include "assets/asset_lookup.h"

#include <array>
#include <string>

#include "assets/brotli_payload.h"

namespace tessaloom::assets {

std::optional<FoundAsset> lookup_asset(const AssetTable& table, std::string_view path) {
  const std::string base = "/" + std::string(path);
  const std::array<std::string, 4> candidates = {base, base + ".html", base + "/index.html",
                                                 "/index.html"};
  for (const std::string& key : candidates) {
    const auto entry = table.find(key);
    if (!entry) continue;
    if (auto bytes = decompress_payload(*entry)) return FoundAsset{entry->key, std::move(*bytes)};
  }
  return std::nullopt;
}

}  // namespace tessaloom::assets
