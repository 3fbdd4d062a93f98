#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tessaloom::asset_pack {

// "'sha256-" + Base64 (with padding) of the SHA-256 digest + "'", the form a
// content-security policy's source list takes.
std::string csp_script_hash(std::span<const std::uint8_t> bytes);

}  // namespace tessaloom::asset_pack
