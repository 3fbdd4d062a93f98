/*
 * Builds the fixed menu bar from the product's name and version; no other configuration value
 * changes it.
 */
#include "app/default_menu.h"

namespace tessaloom::app {

platform::MenuBar default_menu(const config::Identity& identity) {
  using platform::MenuAction;
  using platform::MenuItem;
  // Shortcuts to MenuItem's standard and separator factories, called once for each item below.
  const auto item = MenuItem::standard;
  const auto separator = MenuItem::separator;
  const std::string& name = identity.product_name;

  MenuItem about = item(MenuAction::About, "About " + name);
  // Only the About item carries the about details, taken from the identity.
  about.about = platform::AboutInfo{name, identity.version};

  platform::MenuBar bar;
  bar.menus.push_back(
      {name,
       {about, separator(), item(MenuAction::Services, "Services"), separator(),
        item(MenuAction::Hide, "Hide " + name), item(MenuAction::HideOthers, "Hide Others"),
        separator(), item(MenuAction::Quit, "Quit " + name)}});
  // "Close Window" appears in both the File and the Window menus.
  bar.menus.push_back({"File", {item(MenuAction::CloseWindow, "Close Window")}});
  bar.menus.push_back(
      {"Edit",
       {item(MenuAction::Undo, "Undo"), item(MenuAction::Redo, "Redo"), separator(),
        item(MenuAction::Cut, "Cut"), item(MenuAction::Copy, "Copy"),
        item(MenuAction::Paste, "Paste"), item(MenuAction::SelectAll, "Select All")}});
  bar.menus.push_back({"View", {item(MenuAction::ToggleFullScreen, "Toggle Full Screen")}});
  bar.menus.push_back({"Window",
                       {item(MenuAction::Minimize, "Minimize"), item(MenuAction::Zoom, "Zoom"),
                        separator(), item(MenuAction::CloseWindow, "Close Window")},
                       platform::MenuRole::Window});
  // Help is added with no items, only its role.
  bar.menus.push_back({"Help", {}, platform::MenuRole::Help});
  return bar;
}

}  // namespace tessaloom::app
