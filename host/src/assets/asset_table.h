#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaloom::assets {

// One packaged file. The payload stays Brotli-compressed; `size` is the
// length of the file once decompressed, recorded when the table was built.
struct AssetEntry {
  std::string_view key;  // "/index.html", "/sounds/calling.mp3", ...
  std::span<const std::uint8_t> payload;
  std::size_t size = 0;
};

// Lookup by binary search needs byte-wise ascending, duplicate-free keys.
constexpr bool keys_sorted_and_unique(std::span<const AssetEntry> entries) {
  return std::ranges::adjacent_find(entries, [](const AssetEntry& a, const AssetEntry& b) {
           return !(a.key < b.key);
         }) == entries.end();
}

// Read-only view over a static array of entries, sorted by key. Keys match
// exactly: case-sensitive, no normalisation.
class AssetTable {
 public:
  constexpr AssetTable() = default;
  constexpr explicit AssetTable(std::span<const AssetEntry> sorted_entries)
      : entries_(sorted_entries) {}

  std::optional<AssetEntry> find(std::string_view key) const;
  constexpr std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::span<const AssetEntry> entries_;
};

}  // namespace tessaloom::assets
