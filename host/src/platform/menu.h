#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaloom::platform {

// The system's standard menu actions; each backend maps them to its own behaviour.
// `Custom` items report their id to the shell's menu handler instead.
enum class MenuAction {
  Custom,
  Separator,
  About,
  Services,
  Hide,
  HideOthers,
  ShowAll,
  Quit,
  CloseWindow,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  ToggleFullScreen,
  Minimize,
  Zoom,
  Submenu,  // a titled item opening `MenuItem::items`
};

struct AboutInfo {
  std::string name;
  std::string version;
};

// RGBA pixels, straight alpha, rows top to bottom.
struct MenuIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct MenuItem {
  MenuAction action = MenuAction::Custom;
  std::string text;
  std::string id;                  // for Custom items
  std::optional<AboutInfo> about;  // for About
  bool enabled = true;
  bool checkable = false;  // Custom items with a check mark
  bool checked = false;
  std::string accelerator;  // empty, or a text parse_accelerator accepts
  std::optional<MenuIcon> icon;
  std::vector<MenuItem> items;  // for Submenu

  static MenuItem separator() {
    MenuItem item;
    item.action = MenuAction::Separator;
    return item;
  }
  static MenuItem standard(MenuAction action, std::string text) {
    MenuItem item;
    item.action = action;
    item.text = std::move(text);
    return item;
  }
};

// Window: the application's windows menu; Help: its help menu.
enum class MenuRole { Plain, Window, Help };

struct Menu {
  std::string title;
  std::vector<MenuItem> items;
  MenuRole role = MenuRole::Plain;
};

struct MenuBar {
  std::vector<Menu> menus;
};

// Delivered on the main thread through the event loop.
struct MenuEvent {
  std::string item_id;
  std::string window_label;  // the focused window, if any
};

using MenuHandler = std::function<void(const MenuEvent&)>;

}  // namespace tessaloom::platform
