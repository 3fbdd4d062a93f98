#pragma once

#include "bridge/command_table.h"
#include "platform/shell.h"

// The "webview" queries. Each webview of this shell fills its window's page area, so its
// size is the window's inner size and its position inside the window is the origin;
// sizes and positions are in physical pixels (logical times the window's scale factor).
namespace tessaloom::bridge {

inline constexpr const char* kWebviewNotFound = "webview not found";

// get_all_webviews ([{label, windowLabel}]); by `label`, the webview's label:
// webview_position ({x, y}), webview_size ({width, height}) and internal_toggle_devtools
// (null). A label no open webview has rejects with kWebviewNotFound.
void add_webview_queries(CommandTable& table, platform::Shell& shell);

}  // namespace tessaloom::bridge
