#pragma once

#include <memory>

#include "platform/result.h"
#include "platform/shell.h"

// The WebKitGTK 4.1 / GTK 3 window shell. This header shows no toolkit types.
namespace tessaloom::platform::gtk {

// Opens the display and prepares the web context (persistent website data under the user's
// data folder, the trusted development certificates). Fails if there is no display.
Result<std::unique_ptr<Shell>> make_shell(const ShellOptions& options);

}  // namespace tessaloom::platform::gtk
