/*
 * Unpacks a gzip-compressed tar update from memory into an existing directory with libarchive.
 * Every entry's path goes through entry_destination, which refuses absolute and ".." paths and
 * drops the first component; the rest is rebased under the canonical target directory before
 * writing. Symbolic links must pass link_stays_inside, hard link targets are rebased the same way,
 * and other entry types stop the extraction. Each entry's data is copied block by block into a
 * disk writer that also runs libarchive's own path checks, and the whole run fails if no entry was
 * written.
 */
#include "updater/archive_extract.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace tessaloom::updater {
namespace {

namespace fs = std::filesystem;

// Deleters for unique_ptr, so both libarchive handles are freed on every early return.
struct ReadDeleter {
  void operator()(archive* reader) const { archive_read_free(reader); }
};
struct WriteDeleter {
  void operator()(archive* writer) const { archive_write_free(writer); }
};

Error unpack_error(std::string_view reason) {
  return fail("Failed to unpack the update: " + std::string(reason));
}

// The library may hold no message for a failure; a fixed text stands in then.
std::string library_error(archive* handle) {
  const char* text = archive_error_string(handle);
  return text != nullptr ? text : "the archive could not be read";
}

// Lexical normal form without "." and with ".." applied; nullopt when ".." climbs above the
// start.
std::optional<fs::path> normal_inside(const fs::path& path) {
  // Example: "a/../b" gives "b", while "a/../../b" returns nullopt at the second "..", because
  // nothing is left to climb out of; empty parts come from trailing slashes.
  fs::path result;
  for (const auto& part : path) {
    if (part == "." || part.empty()) continue;
    if (part == "..") {
      if (result.empty()) return std::nullopt;
      result = result.parent_path();
      continue;
    }
    result /= part;
  }
  return result;
}

}  // namespace

Result<fs::path> entry_destination(std::string_view entry_path) {
  const std::string shown(entry_path);
  // An empty path (also a null pathname from the caller) is refused together with absolute ones.
  if (entry_path.empty() || entry_path.front() == '/') {
    return unpack_error("the entry `" + shown + "` has an absolute path");
  }
  fs::path rest;
  bool first = true;
  for (const auto& part : fs::path(entry_path)) {
    // ".." anywhere is refused before stripping, and "." or empty parts do not count as the first
    // component: "./app/bin/run" gives "bin/run", "app/" gives an empty path.
    if (part == "..") return unpack_error("the entry `" + shown + "` leaves its directory");
    if (part.empty() || part == ".") continue;
    if (first) {
      first = false;  // the bundle's own directory
      continue;
    }
    rest /= part;
  }
  return rest;
}

bool link_stays_inside(const fs::path& link, std::string_view target) {
  // An absolute target is refused outright; a relative one is resolved from the link's own
  // directory: link "bin/run" to "../lib/x" stays inside as "lib/x", but "../../x" leaves it.
  if (target.empty() || target.front() == '/') return false;
  return normal_inside(link.parent_path() / fs::path(target)).has_value();
}

Result<void> extract_update_archive(std::span<const std::uint8_t> archive_bytes,
                                    const fs::path& into) {
  std::error_code error;
  // canonical needs `into` to exist and yields an absolute, symlink-free root for every rebased
  // path below.
  const fs::path root = fs::canonical(into, error);
  if (error) return unpack_error(error.message());

  const std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
  // Only gzip and tar are enabled, so any other compression or format fails when opening or
  // reading the first header.
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_memory(reader.get(), archive_bytes.data(), archive_bytes.size()) !=
      ARCHIVE_OK) {
    return unpack_error(library_error(reader.get()));
  }
  const std::unique_ptr<archive, WriteDeleter> writer(archive_write_disk_new());
  // Beside restoring times and permissions, libarchive itself refuses to write through symbolic
  // links or along paths with "..", on top of the checks made here.
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT);

  // Counts every entry written, directories included; skipped entries do not count.
  std::size_t unpacked = 0;
  while (true) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK) return unpack_error(library_error(reader.get()));

    const char* name = archive_entry_pathname(entry);
    const auto destination = entry_destination(name != nullptr ? name : "");
    if (!destination) return destination.error();
    // The bundle directory itself and top-level entries have no destination and are passed over.
    if (destination->empty()) continue;

    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) {
      const char* target = archive_entry_symlink(entry);
      if (!link_stays_inside(*destination, target != nullptr ? target : "")) {
        return unpack_error("the link `" + std::string(name) + "` points outside the update");
      }
    } else if (const char* hardlink = archive_entry_hardlink(entry); hardlink != nullptr) {
      const auto linked = entry_destination(hardlink);
      if (!linked) return linked.error();
      if (linked->empty()) {
        return unpack_error("the link `" + std::string(name) + "` points outside the update");
      }
      archive_entry_set_hardlink(entry, (root / *linked).c_str());
    } else if (type != AE_IFREG && type != AE_IFDIR) {
      return unpack_error("the entry `" + std::string(name) + "` is not a file or directory");
    }
    // No set-user-id, set-group-id or sticky bits from outside.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
    // The written path is the absolute path under root, not the one in the archive.
    archive_entry_set_pathname(entry, (root / *destination).c_str());

    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
      return unpack_error(library_error(writer.get()));
    }
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    int read = ARCHIVE_OK;
    // Blocks carry their offset, so holes in sparse files are kept; directories and links reach
    // ARCHIVE_EOF at once.
    while ((read = archive_read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
      if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK) {
        return unpack_error(library_error(writer.get()));
      }
    }
    // Any status other than end of data is a read failure of this entry.
    if (read != ARCHIVE_EOF) return unpack_error(library_error(reader.get()));
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
      return unpack_error(library_error(writer.get()));
    }
    ++unpacked;
  }
  // Closing the writer also finishes work libarchive leaves until the end, so its failure fails
  // the whole extraction.
  if (archive_write_close(writer.get()) != ARCHIVE_OK) {
    return unpack_error(library_error(writer.get()));
  }
  if (unpacked == 0) return unpack_error("the archive holds no files for the application");
  return {};
}

}  // namespace tessaloom::updater
