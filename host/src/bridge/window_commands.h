#pragma once

#include <functional>

#include "bridge/command_table.h"
#include "platform/shell.h"
#include "platform/webview_content.h"

namespace tessaloom::bridge {

// What the window commands work with. The shell outlives the command table.
struct WindowServices {
  platform::Shell& shell;
  // What the new window's webview gets: the bridge and the services' page scripts.
  std::function<platform::WebviewContent(const platform::WindowSetup&)> webview_content;
  // What a created window starts from (created_window_defaults).
  platform::WindowSetup defaults;
};

// The rejection of "show" and "set_focus" when no open window has the label.
inline constexpr const char* kWindowNotFound = "window not found";

// "webview|create_webview_window" and the "window" commands get_all_windows, show and
// set_focus. Their window work runs on the main thread through the shell's event loop; the
// other granted commands of both groups answer with the not-found text.
void add_window_commands(CommandTable& table, WindowServices services);

}  // namespace tessaloom::bridge
