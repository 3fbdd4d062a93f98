#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/shell.h"

// The WebKitGTK 4.1 / GTK 3 window shell. This header shows no toolkit types.
namespace tessaloom::platform::gtk {

// Opens the display and prepares the web context (persistent website data under the user's
// data folder, the trusted development certificates). Fails if there is no display.
Result<std::unique_ptr<Shell>> make_shell(const ShellOptions& options);

// For window tests: activates the item reached through `path` (menu title, then item texts)
// in the menu bar of `window`, as a click would. False when there is none.
bool activate_menu_item_for_testing(Shell& shell, std::string_view window,
                                    const std::vector<std::string>& path);

}  // namespace tessaloom::platform::gtk
