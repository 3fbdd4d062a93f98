#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/image_commands.h"
#include "bridge/page_channel.h"
#include "bridge/resource_table.h"
#include "platform/menu.h"

// Menus and items that pages build, each held by resource number, and their translation
// into the window shell's menu model.
namespace tessaloom::bridge {

enum class ItemKind { Menu, MenuItem, Submenu, Predefined, Check, Icon };

std::optional<ItemKind> parse_item_kind(std::string_view name);
std::string item_kind_name(ItemKind kind);
// Menus and submenus hold items; only a Menu can be a bar or stand alone.
inline bool holds_items(ItemKind kind) {
  return kind == ItemKind::Menu || kind == ItemKind::Submenu;
}

// One menu or item. Every field after the constructor's is guarded by the menu commands'
// lock: items are shared between the command workers and the main thread.
struct MenuNode final : Resource {
  MenuNode(ItemKind node_kind, std::string node_id) : kind(node_kind), id(std::move(node_id)) {}

  const ItemKind kind;
  const std::string id;
  ResourceTable::Rid rid = 0;
  std::string text;
  bool enabled = true;
  bool checked = false;                                        // Check items
  std::string accelerator;                                     // validated text, or empty
  std::shared_ptr<ImageResource> icon;                         // Icon items
  platform::MenuAction action = platform::MenuAction::Custom;  // Predefined items
  std::optional<platform::AboutInfo> about;
  std::optional<PageChannel> handler;  // the page's callback for activations
  std::vector<std::shared_ptr<MenuNode>> items;
};

// The standard action behind a predefined item's name ("Copy", "SelectAll", "Quit" ...),
// or an error naming the unknown item.
Result<platform::MenuAction> predefined_action(std::string_view name);
// The text a predefined item shows by default ("Quit Tessaloom", "Select All").
std::string predefined_text(platform::MenuAction action, const std::string& product_name);

// Whether `node` is `container` or holds it at some depth: adding it would make a loop.
bool reaches(const MenuNode& node, const MenuNode& container);
// The first item with `id` below `container`, depth first.
std::shared_ptr<MenuNode> find_item(const MenuNode& container, std::string_view id);

platform::MenuItem to_shell_item(const MenuNode& node);
std::vector<platform::MenuItem> to_shell_items(const MenuNode& container);
// A bar shows the submenus of a Menu; plain items at its top level have no place in a bar.
platform::MenuBar to_menu_bar(const MenuNode& menu);

}  // namespace tessaloom::bridge
