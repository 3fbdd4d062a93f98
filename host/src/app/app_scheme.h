#pragma once

#include "assets/asset_table.h"
#include "platform/scheme.h"

namespace tessaloom::app {

// Serves `table` on the app scheme (origin app://localhost).
platform::SchemeHandler app_scheme_handler(const assets::AssetTable& table);

}  // namespace tessaloom::app
