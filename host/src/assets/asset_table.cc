#include "assets/asset_table.h"

namespace tessaloom::assets {

std::optional<AssetEntry> AssetTable::find(std::string_view key) const {
  // A binary search by key; lower_bound lands on the next larger key when this one is absent,
  // hence the exact compare.
  const auto it = std::ranges::lower_bound(entries_, key, {}, &AssetEntry::key);
  if (it == entries_.end() || it->key != key) return std::nullopt;
  return *it;
}

}  // namespace tessaloom::assets
