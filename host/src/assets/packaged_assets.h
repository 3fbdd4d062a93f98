#pragma once

#include <span>
#include <string_view>

#include "assets/asset_table.h"

namespace tessaloom::assets {

// The web client's production build, compressed into the executable at build
// time.
const AssetTable& packaged_assets();

// One "'sha256-<base64>'" source per packaged ".js" file, in key order, ready
// for a content-security policy's script-src list.
std::span<const std::string_view> packaged_script_hashes();

}  // namespace tessaloom::assets
