/*
 * Builds asset tables in memory. compress_table packs each PlainFile with pack_bytes and throws if
 * a payload does not decode back to its bytes. The OwnedAssetTable constructor then sorts the
 * files by key, builds one entry per file from its key, payload and size, throws on duplicate
 * keys, and wraps those entries in an AssetTable.
 */
#include "owned_table.h"

#include <algorithm>
#include <stdexcept>

namespace tessaloom::asset_pack {

OwnedAssetTable::OwnedAssetTable(std::vector<PackedFile> files) : files_(std::move(files)) {
  std::ranges::sort(files_, {}, &PackedFile::key);
  entries_.reserve(files_.size());
  for (const PackedFile& file : files_) entries_.push_back({file.key, file.payload, file.size});
  if (!assets::keys_sorted_and_unique(entries_)) {
    throw std::invalid_argument("asset table keys must be unique");
  }
  table_ = assets::AssetTable(entries_);
}

OwnedAssetTable compress_table(const std::vector<PlainFile>& files, int quality) {
  std::vector<PackedFile> packed;
  packed.reserve(files.size());
  for (const PlainFile& file : files) {
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    auto result = pack_bytes(file.key, bytes, quality);
    if (!result.ok()) throw std::runtime_error(result.error().message);
    packed.push_back(std::move(result.value()));
  }
  return OwnedAssetTable(std::move(packed));
}

}  // namespace tessaloom::asset_pack
