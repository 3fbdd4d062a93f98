#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.h"
#include "assets/scheme_handler.h"

namespace tessaloom::assets {

// Generated from fixtures/client by the same tool as the packaged table.
const AssetTable& fixture_assets();
std::span<const std::string_view> fixture_script_hashes();

}  // namespace tessaloom::assets

namespace tessaloom::assets::testing {

inline constexpr std::string_view kWindowOrigin = "app://localhost";

// A fixture file's bytes as they are on disk (tests may read the disk; the
// handler never does).
inline std::string read_fixture(std::string_view key) {
  std::ifstream in(std::string(TESSALOOM_FIXTURE_DIR) + std::string(key), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string body_text(const Response& response) {
  return {response.body.begin(), response.body.end()};
}

inline std::optional<std::string> header(const Response& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

inline std::span<const std::uint8_t> as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tessaloom::assets::testing
