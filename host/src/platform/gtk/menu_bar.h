#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "platform/menu.h"

namespace tessaloom::platform::gtk {

// Builds a window's GtkMenuBar from the shell's menu model. Activating an item calls
// `activate` with it; standard actions that this platform lacks (Services, Hide Others)
// are shown but not sensitive. Accelerators go into `accelerators`.
GtkWidget* build_menu_bar(const MenuBar& bar, GtkAccelGroup* accelerators,
                          std::function<void(const MenuItem&)> activate);

}  // namespace tessaloom::platform::gtk
