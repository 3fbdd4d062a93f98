/*
 * Builds `MenuNode` trees from a page's JSON item options and from a platform `MenuBar`.
 * `build_node` checks each option, assigns an id and reads the options that fit the kind; `items`
 * entries go through `read_items`, which either looks up an existing node by a [rid, kind] pair or
 * builds a nested node recursively, and each entry must pass `check_can_hold` before it is added.
 * Nodes built here carry rid 0 until `register_nodes` adds them to the `ResourceTable`.
 */
#include "bridge/menu_builder.h"

#include "platform/accelerator.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

Error bad_option(std::string_view key, std::string_view expected) {
  return fail("invalid menu item options: `" + std::string(key) + "` must be " +
              std::string(expected));
}

// The kind of nested options that do not name one, by the keys they carry.
ItemKind inferred_kind(const json& options) {
  // The order of the key tests decides the kind when several keys appear: {"items": [], "checked":
  // true} becomes a Submenu.
  if (options.contains("item")) return ItemKind::Predefined;
  if (options.contains("items")) return ItemKind::Submenu;
  if (options.contains("checked")) return ItemKind::Check;
  if (options.contains("icon")) return ItemKind::Icon;
  return ItemKind::MenuItem;
}

// Sets the action, the label and, for About, the about details; text given in the options can
// still replace the label afterwards in `build_node`.
Result<void> read_predefined(const MenuBuilder& builder, const json& item, MenuNode& node) {
  // "Copy", or an object with one key: {"About": {"name": ..., "version": ...}}.
  const json* details = nullptr;
  std::string name;
  if (item.is_string()) {
    name = item.get<std::string>();
  } else if (item.is_object() && item.size() == 1) {
    name = item.begin().key();
    details = &item.begin().value();
  } else {
    return bad_option("item", "a predefined item name");
  }
  auto action = predefined_action(name);
  if (!action) return action.error();
  node.action = *action;
  if (*action == platform::MenuAction::About) {
    node.about = builder.product;
    // The About details start from the product's own; only text values for name or version replace
    // them, and other values are ignored.
    if (details && details->is_object()) {
      if (auto found = details->find("name"); found != details->end() && found->is_string()) {
        node.about->name = found->get<std::string>();
      }
      if (auto found = details->find("version"); found != details->end() && found->is_string()) {
        node.about->version = found->get<std::string>();
      }
    }
  }
  // The label uses the About name when one is set, else the product name.
  node.text = predefined_text(*action, node.about ? node.about->name : builder.product.name);
  return {};
}

Result<void> read_items(const MenuBuilder& builder, const json& items, MenuNode& node) {
  if (!items.is_array()) return bad_option("items", "a list");
  for (const auto& each : items) {
    std::shared_ptr<MenuNode> item;
    // A two-element list names an existing node, and that same node is shared into this container,
    // so one node can sit in several menus.
    if (each.is_array() && each.size() == 2) {
      auto found = find_menu_node(builder.resources, each[0], each[1]);
      if (!found) return found.error();
      item = std::move(*found);
    } else if (each.is_object()) {
      // An explicit `kind` replaces the guessed one and must be a text that parses; a bad one is
      // refused instead of falling back to the guess.
      std::optional<ItemKind> kind = inferred_kind(each);
      if (auto named = each.find("kind"); named != each.end()) {
        kind = named->is_string() ? parse_item_kind(named->get<std::string>()) : std::nullopt;
        if (!kind)
          return bad_option("kind", "one of Menu, MenuItem, Submenu, Predefined, Check, Icon");
      }
      // Nested nodes get no handler; only the top node built by the caller carries one.
      auto built = build_node(builder, *kind, each, std::nullopt);
      if (!built) return built.error();
      item = std::move(*built);
    } else {
      return bad_option("items", "a list of [rid, kind] pairs or item options");
    }
    // Checked before each push, so a refused item is never added, though the items before it stay
    // in `node.items`.
    if (auto allowed = check_can_hold(node, *item); !allowed) return allowed.error();
    node.items.push_back(std::move(item));
  }
  return {};
}

}  // namespace

Result<std::shared_ptr<MenuNode>> find_menu_node(const ResourceTable& resources, const json& rid,
                                                 const json& kind) {
  // Only unsigned JSON integers up to UINT32_MAX pass; -1, 1.5 or 2^32 give "resource id ... is
  // invalid" with the JSON as written.
  if (!rid.is_number_unsigned() || rid.get<std::uint64_t>() > UINT32_MAX) {
    return fail("resource id " + rid.dump() + " is invalid");
  }
  const auto number = rid.get<ResourceTable::Rid>();
  const std::string rid_text = "resource id " + std::to_string(number);
  const auto wanted = kind.is_string() ? parse_item_kind(kind.get<std::string>()) : std::nullopt;
  // The kind is checked before the number is looked up, so a bad kind is reported even for an
  // unknown number.
  if (!wanted) return fail("unknown menu item kind " + kind.dump());
  if (!resources.get<Resource>(number)) return fail(rid_text + " is invalid");
  auto node = resources.get<MenuNode>(number);
  if (!node) return fail(rid_text + " is not a menu item");
  // Example: a Check under 5 asked for as a Submenu gives "resource id 5 is a Check, not a
  // Submenu".
  if (node->kind != *wanted) {
    return fail(rid_text + " is a " + item_kind_name(node->kind) + ", not a " +
                item_kind_name(*wanted));
  }
  return node;
}

// The order of the checks decides the message: a container that holds no items first, then a Menu
// item, then the cycle test.
Result<void> check_can_hold(const MenuNode& container, const MenuNode& item) {
  if (!holds_items(container.kind)) {
    return fail("a " + item_kind_name(container.kind) + " cannot hold items");
  }
  if (item.kind == ItemKind::Menu) return fail("a Menu cannot be an item of another menu");
  if (reaches(item, container)) return fail("a menu cannot be an item of itself");
  return {};
}

Result<std::shared_ptr<MenuNode>> build_node(const MenuBuilder& builder, ItemKind kind,
                                             const json& options,
                                             std::optional<PageChannel> handler) {
  // Null options are allowed: then every option reads as absent, which still fails for Predefined
  // because it needs `item`.
  if (!options.is_null() && !options.is_object()) return bad_option("options", "an object");
  const auto option = [&options](std::string_view key) -> const json* {
    if (!options.is_object()) return nullptr;
    const auto found = options.find(key);
    return found == options.end() || found->is_null() ? nullptr : &*found;
  };
  std::string id;
  // An empty id is refused; without one, `next_id` supplies it.
  if (const json* given = option("id")) {
    if (!given->is_string() || given->get<std::string>().empty()) {
      return bad_option("id", "a non-empty text");
    }
    id = given->get<std::string>();
  } else {
    id = builder.next_id();
  }
  auto node = std::make_shared<MenuNode>(kind, std::move(id));
  node->handler = std::move(handler);

  if (kind == ItemKind::Predefined) {
    const json* item = option("item");
    if (!item) return bad_option("item", "a predefined item name");
    if (auto read = read_predefined(builder, *item, *node); !read) return read.error();
  }
  // Runs after the predefined text is set, so an explicit `text` replaces the predefined label.
  if (const json* text = option("text")) {
    if (!text->is_string()) return bad_option("text", "a text");
    node->text = text->get<std::string>();
  }
  if (const json* enabled = option("enabled")) {
    if (!enabled->is_boolean()) return bad_option("enabled", "true or false");
    node->enabled = enabled->get<bool>();
  }
  // `checked` counts only for Check items, `icon` only for Icon items and `items` only for kinds
  // that hold items; elsewhere they are ignored without an error.
  if (const json* checked = option("checked"); checked && kind == ItemKind::Check) {
    if (!checked->is_boolean()) return bad_option("checked", "true or false");
    node->checked = checked->get<bool>();
  }
  // The accelerator is parsed only to validate it; the node keeps the text as the page gave it.
  if (const json* accelerator = option("accelerator")) {
    if (!accelerator->is_string()) return bad_option("accelerator", "a text");
    auto parsed = platform::parse_accelerator(accelerator->get<std::string>());
    if (!parsed) return parsed.error();
    node->accelerator = accelerator->get<std::string>();
  }
  if (const json* icon = option("icon"); icon && kind == ItemKind::Icon) {
    if (!icon->is_number_unsigned() || icon->get<std::uint64_t>() > UINT32_MAX) {
      return bad_option("icon", "an image's resource id");
    }
    auto image = find_image(builder.resources, icon->get<ResourceTable::Rid>());
    if (!image) return image.error();
    node->icon = std::move(*image);
  }
  if (const json* items = option("items"); items && holds_items(kind)) {
    if (auto read = read_items(builder, *items, *node); !read) return read.error();
  }
  return node;
}

// Every node here gets a fresh id and rid 0, so the whole tree is new to `register_nodes`.
std::shared_ptr<MenuNode> build_from_bar(const MenuBuilder& builder, const platform::MenuBar& bar) {
  auto root = std::make_shared<MenuNode>(ItemKind::Menu, builder.next_id());
  for (const auto& menu : bar.menus) {
    auto submenu = std::make_shared<MenuNode>(ItemKind::Submenu, builder.next_id());
    submenu->text = menu.title;
    for (const auto& item : menu.items) {
      auto node = std::make_shared<MenuNode>(ItemKind::Predefined, builder.next_id());
      node->action = item.action;
      node->text = item.text;
      node->about = item.about;
      node->enabled = item.enabled;
      submenu->items.push_back(std::move(node));
    }
    root->items.push_back(std::move(submenu));
  }
  return root;
}

// Walks `node.items`; only items with rid 0 are added and walked into, so already registered items
// and everything below them are skipped, and `node`'s own rid is not touched here.
void register_nodes(ResourceTable& resources, MenuNode& node) {
  for (const auto& item : node.items) {
    if (item->rid == 0) {
      item->rid = resources.add(item);
      register_nodes(resources, *item);
    }
  }
}

}  // namespace tessaloom::bridge
