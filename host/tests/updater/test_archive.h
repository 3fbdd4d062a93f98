#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tessaloom::updater::testing {

// One entry of a test archive, written as given (no path checks).
struct TarEntry {
  enum Kind { kFile, kDirectory, kSymlink, kHardlink, kFifo } kind = kFile;
  std::string path;
  std::string content{};  // file content, or the link target
};

// A gzip-compressed tar archive of the entries.
std::vector<std::uint8_t> make_tar_gz(const std::vector<TarEntry>& entries);

// Every file, directory and link under `root` with its content or target, to compare a tree
// before and after.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);

// A fresh directory removed with its content at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void write_file(const std::filesystem::path& path, const std::string& content);

}  // namespace tessaloom::updater::testing
