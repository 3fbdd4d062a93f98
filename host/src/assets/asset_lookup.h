#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/asset_table.h"

namespace tessaloom::assets {

struct FoundAsset {
  std::string_view key;  // the key that matched
  std::vector<std::uint8_t> bytes;
};

// Tries "/" + path, "/" + path + ".html", "/" + path + "/index.html" and
// finally the shell page "/index.html"; the first key present whose payload
// decompresses wins. A payload that fails to decompress counts as absent.
std::optional<FoundAsset> lookup_asset(const AssetTable& table, std::string_view path);

}  // namespace tessaloom::assets
