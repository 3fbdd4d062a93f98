#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bridge/menu_model.h"
#include "bridge/resource_table.h"

// Turns a page's item options into menu nodes. Callers hold the menu commands' lock.
namespace tessaloom::bridge {

struct MenuBuilder {
  const ResourceTable& resources;
  const platform::AboutInfo& product;
  std::function<std::string()> next_id;  // a fresh unique id for items the page gave none
};

// The node that a page's [rid, kind] pair names: "resource id N is invalid", "resource id N
// is not a menu item", "resource id N is a Check, not a Submenu".
Result<std::shared_ptr<MenuNode>> find_menu_node(const ResourceTable& resources,
                                                 const nlohmann::json& rid,
                                                 const nlohmann::json& kind);

// Whether `item` may go into `container`: a Menu goes into nothing, and no menu into itself.
Result<void> check_can_hold(const MenuNode& container, const MenuNode& item);

// A new node of `kind` from `options` (id, text, enabled, checked, accelerator, icon, item,
// items); `items` holds [rid, kind] pairs or nested options. Nothing is registered yet.
Result<std::shared_ptr<MenuNode>> build_node(const MenuBuilder& builder, ItemKind kind,
                                             const nlohmann::json& options,
                                             std::optional<PageChannel> handler);

// The Menu of `bar`: a Submenu per menu, a Predefined item per standard item.
std::shared_ptr<MenuNode> build_from_bar(const MenuBuilder& builder, const platform::MenuBar& bar);

// Gives `node` and every item below it that has no number yet a resource number.
void register_nodes(ResourceTable& resources, MenuNode& node);

}  // namespace tessaloom::bridge
