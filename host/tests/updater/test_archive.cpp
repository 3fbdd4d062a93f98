/*
 * Builds fixture data for the updater tests. make_tar_gz writes a gzip-compressed pax tar into
 * memory from entries taken exactly as given. snapshot records a directory tree as a sorted map
 * from relative path to content, so a tree can be compared before and after an operation. TempDir
 * owns a unique scratch directory for one test, and write_file creates a file together with its
 * parent directories. The functions share no state.
 */
#include "test_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tessaloom::updater::testing {

namespace fs = std::filesystem;

std::vector<std::uint8_t> make_tar_gz(const std::vector<TarEntry>& entries) {
  // The whole compressed archive must fit in this fixed 1 MiB buffer. used receives the number of
  // bytes libarchive actually filled, and the buffer is shrunk to that before it is returned.
  std::vector<std::uint8_t> buffer(1 << 20);
  std::size_t used = 0;
  const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                       archive_write_free);
  archive_write_add_filter_gzip(writer.get());
  archive_write_set_format_pax_restricted(writer.get());
  if (archive_write_open_memory(writer.get(), buffer.data(), buffer.size(), &used) != ARCHIVE_OK) {
    throw std::runtime_error("archive_write_open_memory");
  }
  for (const auto& item : entries) {
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                              archive_entry_free);
    archive_entry_set_pathname(entry.get(), item.path.c_str());
    archive_entry_set_mtime(entry.get(), 1700000000, 0);
    switch (item.kind) {
      case TarEntry::kFile:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0755);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(item.content.size()));
        break;
      case TarEntry::kDirectory:
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        break;
      // Link entries carry their target in content and get no size or body; a hardlink is typed as
      // a regular file of size 0.
      case TarEntry::kSymlink:
        archive_entry_set_filetype(entry.get(), AE_IFLNK);
        archive_entry_set_symlink(entry.get(), item.content.c_str());
        break;
      case TarEntry::kHardlink:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_hardlink(entry.get(), item.content.c_str());
        break;
      case TarEntry::kFifo:
        archive_entry_set_filetype(entry.get(), AE_IFIFO);
        archive_entry_set_perm(entry.get(), 0644);
        break;
    }
    archive_write_header(writer.get(), entry.get());
    // Only regular files have a body; an empty file writes its header alone.
    if (item.kind == TarEntry::kFile && !item.content.empty()) {
      archive_write_data(writer.get(), item.content.data(), item.content.size());
    }
  }
  // Closing flushes the gzip trailer into the buffer, so used holds its final value only after
  // this call.
  archive_write_close(writer.get());
  buffer.resize(used);
  return buffer;
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> tree;
  // symlink_status lets a root that is a dangling link count as existing. A missing root gives an
  // empty map instead of an iterator error.
  if (!fs::exists(fs::symlink_status(root))) return tree;
  // The iterator does not follow directory symlinks, so a linked directory is recorded as a link
  // and its target is not walked. Keys are relative: root/a/b.txt becomes a/b.txt.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto relative = entry.path().lexically_relative(root).string();
    if (entry.is_symlink()) {
      tree[relative] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      tree[relative] = "(directory)";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream content;
      content << in.rdbuf();
      tree[relative] = content.str();
    }
  }
  return tree;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "tessaloom-updater-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place in the string's buffer and creates the directory with
  // owner-only permissions.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may leave a directory without write permission behind.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    // Symlinks are skipped because fs::permissions follows links and would change their targets,
    // which may lie outside the tree.
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  // The error_code overloads keep the destructor from throwing; anything that cannot be removed is
  // left behind silently.
  fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, const std::string& content) {
  // Missing parent directories are created first; an existing file is truncated and overwritten.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace tessaloom::updater::testing
