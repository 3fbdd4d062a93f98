#pragma once

#include "owned_table.h"

namespace tessaloom::bench {

// A stand-in for the web client's build: a small shell page and one large
// script of minified-looking JavaScript, compressed like the packaged table.
asset_pack::OwnedAssetTable synthetic_client();

}  // namespace tessaloom::bench
