#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/menu.h"

namespace tessaloom::platform::gtk {

// Builds a window's GtkMenuBar from the shell's menu model. Activating an item calls
// `activate` with it; standard actions that this platform lacks (Services, Hide Others)
// are shown but not sensitive. Accelerators go into `accelerators`.
GtkWidget* build_menu_bar(const MenuBar& bar, GtkAccelGroup* accelerators,
                          std::function<void(const MenuItem&)> activate);
// A context menu of `items` (floating reference; the caller attaches it).
GtkWidget* build_popup_menu(const std::vector<MenuItem>& items,
                            std::function<void(const MenuItem&)> activate);
// Activates the item reached through `path` (menu titles, then item texts) in a menu bar or
// menu, as a click would. False when there is no such sensitive item.
bool activate_menu_path(GtkWidget* shell, const std::vector<std::string>& path);

}  // namespace tessaloom::platform::gtk
