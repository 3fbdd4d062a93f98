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

// The rejection of the window commands when no open window has the label.
inline constexpr const char* kWindowNotFound = "window not found";

// What a window made by "window|create" shows unless its options give a "url".
inline constexpr const char* kBlankPage = "about:blank";

// "webview|create_webview_window" and the "window" commands create, get_all_windows, show
// and set_focus. Their window work runs on the main thread through the shell's event loop.
// The window queries are in window_queries.h, the webview queries in webview_queries.h.
void add_window_commands(CommandTable& table, WindowServices services);

// Runs `work` on the main thread with the reply. The event loop's tasks must be copyable,
// so the reply travels in a shared pointer; a task dropped unrun (the loop ended) rejects.
void on_main_thread(platform::Shell& shell, Reply reply,
                    std::function<void(platform::Shell&, Reply&)> work);

}  // namespace tessaloom::bridge
