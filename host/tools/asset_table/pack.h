#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "result.h"

namespace tessaloom::asset_pack {

struct PackedFile {
  std::string key;                         // "/" + path inside the directory, "/" separators
  std::vector<std::uint8_t> payload;       // complete Brotli stream
  std::size_t size = 0;                    // length of the file
  std::optional<std::string> script_hash;  // set for ".js" files
};

// Every regular file below `dir` (dot-files included), sorted by key.
Result<std::vector<std::filesystem::path>> collect_files(const std::filesystem::path& dir);

// Compresses one file's bytes and checks that the payload decodes back to
// exactly those bytes.
Result<PackedFile> pack_bytes(std::string key, std::span<const std::uint8_t> bytes, int quality);

// Reads, compresses and hashes every file below `dir`, using up to `threads`
// workers. The result is sorted by key.
Result<std::vector<PackedFile>> pack_directory(const std::filesystem::path& dir, int quality,
                                               unsigned threads);

}  // namespace tessaloom::asset_pack
