// Packs a directory (the web client's production build) into a C++ source
// holding the Brotli-compressed asset table and the script hashes.
//
//   asset_table --dir <dir> --out <file.cc> --name <name> [--quality 2..11]

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "brotli_encode.h"
#include "emit_source.h"
#include "pack.h"

namespace {

namespace fs = std::filesystem;
using tessaloom::asset_pack::Error;
using tessaloom::asset_pack::Result;

// Printed for any malformed command line: an unknown flag, a flag with no value, or a missing
// --dir or --out.
constexpr std::string_view kUsage =
    "usage: asset_table --dir <dir> --out <file.cc> --name <identifier> [--quality 2..11]";

struct Options {
  fs::path dir;
  fs::path out;
  std::string name;
  // Used when --quality is not given.
  int quality = tessaloom::asset_pack::kDefaultQuality;
};

// Accepts only ASCII letters, digits and underscores, not starting with a digit, because the name
// becomes part of the emitted function names.
bool is_identifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (const char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

Result<Options> parse_options(int argc, char** argv) {
  Options options;
  // Flags come in flag/value pairs, and a repeated flag keeps its last value: "--dir a --dir b"
  // packs b.
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return Error{std::string(kUsage)};
    const std::string_view value = argv[i + 1];
    if (flag == "--dir") {
      options.dir = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--name") {
      options.name = value;
    } else if (flag == "--quality") {
      // The whole value must be digits in range: "5x" fails on the end check, and "12" fails on
      // the upper bound.
      const auto [end, ec] =
          std::from_chars(value.data(), value.data() + value.size(), options.quality);
      if (ec != std::errc() || end != value.data() + value.size() ||
          options.quality < tessaloom::asset_pack::kMinQuality || options.quality > 11) {
        return Error{"--quality must be a number from 2 to 11"};
      }
    } else {
      return Error{std::string(kUsage)};
    }
  }
  if (options.dir.empty() || options.out.empty()) return Error{std::string(kUsage)};
  // Checked after the others so a bad name gets its own message.
  if (!is_identifier(options.name)) return Error{"--name must be a C++ identifier"};
  return options;
}

// Writes beside the target and renames, so a failed run never leaves half a
// source that the next build would compile.
std::optional<Error> write_atomically(const fs::path& out, const std::string& text) {
  // The temporary file sits beside the target, so the rename stays within one directory and one
  // filesystem.
  const fs::path temporary = out.string() + ".tmp";
  {
    // This scope closes the stream before the rename; a failed write or flush leaves the stream
    // false.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) return Error{"cannot write " + temporary.string()};
  }
  std::error_code ec;
  fs::rename(temporary, out, ec);
  if (ec) return Error{"cannot write " + out.string() + ": " + ec.message()};
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse_options(argc, argv);
  if (!options.ok()) {
    std::cerr << "asset_table: " << options.error().message << '\n';
    // Exit code 2 is for usage errors; packing or writing failures return 1.
    return 2;
  }
  const Options& o = options.value();
  // hardware_concurrency may return 0, so at least one thread is used.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  auto packed = tessaloom::asset_pack::pack_directory(o.dir, o.quality, threads);
  if (!packed.ok()) {
    std::cerr << "asset_table: " << packed.error().message << '\n';
    return 1;
  }
  const std::string source = tessaloom::asset_pack::emit_table_source(packed.value(), o.name);
  if (const auto error = write_atomically(o.out, source)) {
    std::cerr << "asset_table: " << error->message << '\n';
    return 1;
  }
  return 0;
}
