/*
 * Maps the names pages use to item kinds and predefined actions, searches node trees, and turns a
 * MenuNode tree into the shell's MenuItem and MenuBar values. The name tables are scanned linearly
 * in both directions. to_shell_item and to_shell_items call each other for Menu and Submenu nodes,
 * so a tree of any depth becomes nested shell items. to_menu_bar keeps only a Menu's top-level
 * submenus.
 */
#include "bridge/menu_model.h"

#include <array>
#include <utility>

namespace tessaloom::bridge {
namespace {

using platform::MenuAction;

// parse_item_kind and item_kind_name both scan this table. A kind missing here parses to nothing
// and names as an empty string.
constexpr std::array<std::pair<std::string_view, ItemKind>, 6> kKinds{{
    {"Menu", ItemKind::Menu},
    {"MenuItem", ItemKind::MenuItem},
    {"Submenu", ItemKind::Submenu},
    {"Predefined", ItemKind::Predefined},
    {"Check", ItemKind::Check},
    {"Icon", ItemKind::Icon},
}};

// "Maximize" and "Fullscreen" map to actions with other names, and predefined_text gives those
// actions their own labels.
constexpr std::array<std::pair<std::string_view, MenuAction>, 17> kPredefined{{
    {"Separator", MenuAction::Separator},
    {"Copy", MenuAction::Copy},
    {"Cut", MenuAction::Cut},
    {"Paste", MenuAction::Paste},
    {"SelectAll", MenuAction::SelectAll},
    {"Undo", MenuAction::Undo},
    {"Redo", MenuAction::Redo},
    {"Minimize", MenuAction::Minimize},
    {"Maximize", MenuAction::Zoom},
    {"Fullscreen", MenuAction::ToggleFullScreen},
    {"Hide", MenuAction::Hide},
    {"HideOthers", MenuAction::HideOthers},
    {"ShowAll", MenuAction::ShowAll},
    {"CloseWindow", MenuAction::CloseWindow},
    {"Quit", MenuAction::Quit},
    {"Services", MenuAction::Services},
    {"About", MenuAction::About},
}};

}  // namespace

std::optional<ItemKind> parse_item_kind(std::string_view name) {
  for (const auto& [text, kind] : kKinds) {
    if (text == name) return kind;
  }
  return std::nullopt;
}

std::string item_kind_name(ItemKind kind) {
  for (const auto& [text, each] : kKinds) {
    if (each == kind) return std::string(text);
  }
  return {};
}

Result<MenuAction> predefined_action(std::string_view name) {
  for (const auto& [text, action] : kPredefined) {
    if (text == name) return action;
  }
  return fail("unknown predefined menu item \"" + std::string(name) + "\"");
}

// Only labels that differ from the table name are listed. Others fall to the default and reuse the
// name, so Copy shows "Copy", while Quit with product name Notes shows "Quit Notes".
std::string predefined_text(MenuAction action, const std::string& product_name) {
  switch (action) {
    case MenuAction::Separator:
      return "";
    case MenuAction::SelectAll:
      return "Select All";
    case MenuAction::Zoom:
      return "Zoom";
    case MenuAction::ToggleFullScreen:
      return "Toggle Full Screen";
    case MenuAction::Hide:
      return "Hide " + product_name;
    case MenuAction::HideOthers:
      return "Hide Others";
    case MenuAction::ShowAll:
      return "Show All";
    case MenuAction::CloseWindow:
      return "Close Window";
    case MenuAction::Quit:
      return "Quit " + product_name;
    case MenuAction::About:
      return "About " + product_name;
    default:
      for (const auto& [text, each] : kPredefined) {
        if (each == action) return std::string(text);
      }
      return "";
  }
}

// Compares addresses, not contents, and walks the whole subtree below node.
bool reaches(const MenuNode& node, const MenuNode& container) {
  if (&node == &container) return true;
  for (const auto& item : node.items) {
    if (reaches(*item, container)) return true;
  }
  return false;
}

// Checks each item before descending into it, then moves to the next sibling. The container itself
// is never compared.
std::shared_ptr<MenuNode> find_item(const MenuNode& container, std::string_view id) {
  for (const auto& item : container.items) {
    if (item->id == id) return item;
    if (auto found = find_item(*item, id)) return found;
  }
  return nullptr;
}

// Text, id, enabled and accelerator are copied for every kind. An Icon item without an image gets
// no icon.
platform::MenuItem to_shell_item(const MenuNode& node) {
  platform::MenuItem item;
  item.text = node.text;
  item.id = node.id;
  item.enabled = node.enabled;
  item.accelerator = node.accelerator;
  switch (node.kind) {
    case ItemKind::Predefined:
      item.action = node.action;
      item.about = node.about;
      break;
    case ItemKind::Check:
      item.checkable = true;
      item.checked = node.checked;
      break;
    case ItemKind::Icon:
      if (node.icon) {
        const Image& image = node.icon->image;
        // Image dimensions are narrowed to int, and the RGBA bytes are handed over with them.
        item.icon = platform::MenuIcon{static_cast<int>(image.width),
                                       static_cast<int>(image.height), image.rgba};
      }
      break;
    case ItemKind::Menu:
    case ItemKind::Submenu:
      item.action = MenuAction::Submenu;
      item.items = to_shell_items(node);
      break;
    case ItemKind::MenuItem:
      break;
  }
  return item;
}

std::vector<platform::MenuItem> to_shell_items(const MenuNode& container) {
  std::vector<platform::MenuItem> items;
  items.reserve(container.items.size());
  for (const auto& node : container.items) items.push_back(to_shell_item(*node));
  return items;
}

// Top-level items that are not Submenus are skipped. Each Submenu becomes one Plain-role menu
// titled by its text.
platform::MenuBar to_menu_bar(const MenuNode& menu) {
  platform::MenuBar bar;
  for (const auto& node : menu.items) {
    if (node->kind != ItemKind::Submenu) continue;
    bar.menus.push_back({node->text, to_shell_items(*node), platform::MenuRole::Plain});
  }
  return bar;
}

}  // namespace tessaloom::bridge
