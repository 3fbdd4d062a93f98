#pragma once

#include <string>
#include <string_view>

#include "bridge/arguments.h"
#include "platform/result.h"
#include "platform/shell.h"

namespace tessaloom::bridge {

// The title of a window whose page gave none.
inline constexpr std::string_view kPlaceholderTitle = "Untitled";

// What a window a page asks for starts from: the main window's settings, at 800 x 600, with
// the placeholder title, no label and no position.
platform::WindowSetup created_window_defaults(const platform::WindowSetup& main_window);

// An absolute URL is kept as it is; any other text is a path on the app scheme
// ("meeting/1" and "/meeting/1" -> "app://localhost/meeting/1").
std::string resolve_window_url(std::string_view url);

// Reads the window settings of the `options` argument ("label", "url", "title", "width", ...
// in lower camel case) over `defaults`. Settings this window shell has no use for are
// ignored. An invalid label fails with the label rule's own text.
Result<platform::WindowSetup> read_window_options(const Arguments& args,
                                                  platform::WindowSetup defaults);

}  // namespace tessaloom::bridge
