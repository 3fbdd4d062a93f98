/*
 * Turns a directory into packed asset files. collect_files lists every regular file below it in
 * key order, read_file loads each one, and pack_bytes compresses it, checks that the payload
 * decodes back to the same bytes, and hashes scripts. pack_directory spreads this work over
 * several threads that claim indices from a shared counter. Each thread writes only its own slot,
 * so the output keeps the collected order whichever thread finishes first.
 */
#include "pack.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "assets/brotli_payload.h"
#include "brotli_encode.h"
#include "script_hash.h"

namespace tessaloom::asset_pack {
namespace fs = std::filesystem;

namespace {

// For dir "build" and file "build/js/app.js", the key is "/js/app.js"; generic_string uses "/" on
// every platform.
std::string key_for(const fs::path& dir, const fs::path& file) {
  return "/" + file.lexically_relative(dir).generic_string();
}

Result<std::vector<std::uint8_t>> read_file(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) return Error{"cannot read " + file.string()};
  std::vector<std::uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(in.gcount()) != size)
    return Error{"cannot read " + file.string()};
  return bytes;
}

}  // namespace

Result<std::vector<fs::path>> collect_files(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return Error{dir.string() + " is not a directory"};

  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) return Error{"cannot list " + dir.string() + ": " + ec.message()};
  if (files.empty()) return Error{"no files in " + dir.string()};
  // Sorts by key rather than by native path, so the order matches the key order the emitted table
  // needs.
  std::ranges::sort(files, {}, [&](const fs::path& file) { return key_for(dir, file); });
  return files;
}

Result<PackedFile> pack_bytes(std::string key, std::span<const std::uint8_t> bytes, int quality) {
  PackedFile packed{std::move(key), brotli_compress(bytes, quality), bytes.size(), std::nullopt};
  const auto decoded = assets::decompress_payload({packed.key, packed.payload, packed.size});
  // A payload that fails to decode, or decodes to other bytes, is rejected before it can reach the
  // table.
  if (!decoded || !std::ranges::equal(*decoded, bytes)) {
    return Error{"payload of " + packed.key + " does not decode to the file"};
  }
  if (packed.key.ends_with(".js")) packed.script_hash = csp_script_hash(bytes);
  return packed;
}

Result<std::vector<PackedFile>> pack_directory(const fs::path& dir, int quality, unsigned threads) {
  auto files = collect_files(dir);
  if (!files.ok()) return files.error();

  const std::vector<fs::path>& paths = files.value();
  std::vector<std::optional<PackedFile>> packed(paths.size());
  std::atomic<std::size_t> next{0};
  std::mutex error_mutex;
  std::optional<Error> first_error;

  const auto work = [&] {
    // Each atomic next++ hands out a distinct index, so every file is packed exactly once, and a
    // thread stops when its index passes the end.
    for (std::size_t i = next++; i < paths.size(); i = next++) {
      auto bytes = read_file(paths[i]);
      auto result = bytes.ok() ? pack_bytes(key_for(dir, paths[i]), bytes.value(), quality)
                               : Result<PackedFile>(bytes.error());
      if (result.ok()) {
        packed[i] = std::move(result.value());
        continue;
      }
      const std::scoped_lock lock(error_mutex);
      // Only the first error is kept; threads still go on to claim the remaining files.
      if (!first_error) first_error = result.error();
    }
  };
  {
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread also works. The jthreads join when this block ends,
    // before first_error is read.
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) workers.emplace_back(work);
    work();
  }
  if (first_error) return *first_error;

  std::vector<PackedFile> out;
  out.reserve(packed.size());
  // With no error recorded, every slot was filled, so each optional holds a value here.
  for (auto& file : packed) out.push_back(std::move(*file));
  return out;
}

}  // namespace tessaloom::asset_pack
