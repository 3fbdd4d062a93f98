#pragma once

#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "brotli_encode.h"
#include "pack.h"

namespace tessaloom::asset_pack {

// An asset table built in memory, for tests and benchmarks that need tables
// other than the packaged one (including deliberately broken payloads).
class OwnedAssetTable {
 public:
  // Sorts `files` by key; duplicate keys are a programming error and throw.
  explicit OwnedAssetTable(std::vector<PackedFile> files);

  OwnedAssetTable(OwnedAssetTable&&) = default;
  OwnedAssetTable& operator=(OwnedAssetTable&&) = default;
  OwnedAssetTable(const OwnedAssetTable&) = delete;
  OwnedAssetTable& operator=(const OwnedAssetTable&) = delete;

  const assets::AssetTable& table() const { return table_; }

 private:
  std::vector<PackedFile> files_;
  std::vector<assets::AssetEntry> entries_;
  assets::AssetTable table_;
};

struct PlainFile {
  std::string key;
  std::string bytes;
};

// Compresses each file the way the packaged table does.
OwnedAssetTable compress_table(const std::vector<PlainFile>& files, int quality = kDefaultQuality);

}  // namespace tessaloom::asset_pack
