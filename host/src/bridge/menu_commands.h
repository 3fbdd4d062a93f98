#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "bridge/resource_table.h"
#include "platform/menu.h"
#include "platform/shell.h"

namespace tessaloom::bridge {

// A page's own menu item was chosen, in a bar or a context menu.
struct MenuItemActivated {
  std::string id;
  std::string window_label;            // the window whose bar or context menu it was
  std::optional<PageChannel> handler;  // the callback the page gave when creating the item
};

struct MenuServices {
  platform::Shell& shell;
  ResourceTable& resources;
  platform::AboutInfo product;     // names About, Hide and Quit items
  platform::MenuBar default_menu;  // what create_default builds
  // Called on the main thread for every activation of a page-built item.
  std::function<void(const MenuItemActivated&)> on_activated;
};

// "menu": new, append, prepend, insert, remove, remove_at, items, get, text, set_text,
// is_enabled, set_enabled, is_checked, set_checked, set_accelerator, set_icon,
// create_default, set_as_app_menu, set_as_window_menu and popup. Takes over the shell's menu
// handler so that activations of page-built items reach `on_activated`; changes to a menu
// that is shown in a bar show at once.
void add_menu_commands(CommandTable& table, MenuServices services);

}  // namespace tessaloom::bridge
