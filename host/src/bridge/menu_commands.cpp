/*
 * Registers the "menu" commands. Every handler shares one MenuState, which holds the app bar's
 * menu, each window's menu, the last popup and an id counter, all under one mutex. Building
 * commands create nodes and add or remove items. Item commands read or set one node's fields.
 * Showing commands install a Menu as a bar or pop a node up as a context menu, and they post the
 * shell work to the main thread. Changing commands go through on_node, which finds the node by rid
 * and kind under the lock and then calls refresh_bars. Activations the shell reports come back
 * through activated, which searches the shown roots for the item's id.
 */
#include "bridge/menu_commands.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"
#include "bridge/image_commands.h"
#include "bridge/menu_builder.h"
#include "bridge/window_commands.h"
#include "platform/accelerator.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;
using NodePtr = std::shared_ptr<MenuNode>;

// Everything the menu commands share; `mutex` guards it and every node's fields.
struct MenuState {
  explicit MenuState(MenuServices given) : services(std::move(given)) {}

  MenuServices services;
  std::mutex mutex;
  // Only builder's generator advances this, and it pre-increments, so the first id handed out is
  // "menu-item-1". It is read and changed only under mutex.
  std::uint64_t next_id = 0;
  // The Menu installed by set_as_app_menu, or null before any was set. refresh_bars rebuilds its
  // bar.
  NodePtr app_menu;
  // Maps a window label to the Menu installed there. An entry is erased when the shell refuses its
  // bar. std::less<> allows lookup without building a key string.
  std::map<std::string, NodePtr, std::less<>> window_menus;
  NodePtr popup;  // the last context menu shown, whose items may still be chosen
  // True while a posted refresh has not yet run. Further changes in that time post nothing,
  // because the task reads the nodes only when it runs.
  bool refresh_pending = false;

  // Builds a fresh MenuBuilder whose id generator writes next_id through `this`. Call it only
  // under mutex, and do not keep the builder beyond the state's life.
  MenuBuilder builder() {
    return {services.resources, services.product,
            [this] { return "menu-item-" + std::to_string(++next_id); }};
  }
};
using StatePtr = std::shared_ptr<MenuState>;

// The [rid, kind name, id] triple that items, get and remove_at answer with.
json description(const MenuNode& node) {
  return json::array({node.rid, item_kind_name(node.kind), node.id});
}

// Gives [rid, id] for a node, or JSON null for an empty pointer. For example, set_as_app_menu
// answers null when no menu was installed before.
json rid_and_id(const NodePtr& node) {
  return node ? json::array({node->rid, node->id}) : json(nullptr);
}

// Returns the call's argument under `key`, or a shared null when it is absent. Callers can then
// test is_null or is_array without a separate presence check. The static is const, so the returned
// reference stays valid.
const json& argument(const Call& call, std::string_view key) {
  static const json missing;
  const auto found = call.args.find(key);
  return found == call.args.end() ? missing : *found;
}

// Bars that show a changed menu are set again, once per burst of changes, on the main thread.
void refresh_bars(const StatePtr& state) {
  // Nothing is shown in any bar, so there is nothing to rebuild. Callers hold mutex, which also
  // guards refresh_pending.
  if (!state->app_menu && state->window_menus.empty()) return;
  // exchange returns the old flag. If a refresh is already posted, that task will pick up this
  // change too when it snapshots.
  if (std::exchange(state->refresh_pending, true)) return;
  // The task captures the shared_ptr, so the state stays alive until it runs.
  state->services.shell.post([state] {
    std::optional<platform::MenuBar> app;
    std::map<std::string, platform::MenuBar> windows;
    {
      std::lock_guard lock(state->mutex);
      // The flag is cleared before the snapshot. A change made after this point therefore posts a
      // new refresh instead of being missed.
      state->refresh_pending = false;
      // Bars are built under the lock, but the shell is called only after the lock is released.
      if (state->app_menu) app = to_menu_bar(*state->app_menu);
      for (const auto& [label, menu] : state->window_menus) windows[label] = to_menu_bar(*menu);
    }
    platform::Shell& shell = state->services.shell;
    if (app) shell.set_menu_bar(std::move(*app));
    for (auto& [label, bar] : windows) {
      // A false answer drops the window's entry. Later refreshes then skip it, and activations
      // from that label fall through to the app menu and the popup.
      if (!shell.set_window_menu_bar(label, std::move(bar))) {
        std::lock_guard lock(state->mutex);
        state->window_menus.erase(label);  // the window has closed
      }
    }
  });
}

// The node named by the call's `rid` and `kind`, handed to `run` under the lock; `run`
// answers with JSON or an error. Changes refresh the bars.
using NodeAction = std::function<Result<json>(const Call&, MenuNode&, MenuState&)>;
// Wraps a NodeAction as a command handler. The lock is held through the lookup, `run`, the refresh
// and the reply, so no other command or refresh snapshot interleaves with the action. A failed
// lookup or a failed `run` rejects with its message and skips the refresh. On success the answer
// is serialized, so json(nullptr) resolves as "null".
Handler on_node(const StatePtr& state, NodeAction run, bool changes = false) {
  return [state, run = std::move(run), changes](Call call, Reply reply) {
    std::unique_lock lock(state->mutex);
    auto node =
        find_menu_node(state->services.resources, argument(call, "rid"), argument(call, "kind"));
    if (!node) return reply.reject(node.error().message);
    auto answer = run(call, **node, *state);
    if (!answer) return reply.reject(answer.error().message);
    // Only commands marked as changing refresh, and only after `run` succeeded.
    if (changes) refresh_bars(state);
    reply.resolve(answer->dump());
  };
}

// A command on one item that only some kinds have: the others are refused with "a " + kind +
// " " + `what` before `run` looks at the arguments.
Handler on_node_of(const StatePtr& state, std::initializer_list<ItemKind> kinds,
                   std::string_view what, NodeAction run, bool changes = false) {
  // The kinds are copied into a vector because an initializer_list's array ends with the call that
  // made it. `what` stays a string_view inside the lambda; every caller here passes a literal.
  return on_node(
      state,
      [kinds = std::vector<ItemKind>(kinds), what, run = std::move(run)](
          const Call& call, MenuNode& node, MenuState& menus) -> Result<json> {
        // For example, is_checked on a MenuItem is refused with "a MenuItem cannot be checked".
        if (std::find(kinds.begin(), kinds.end(), node.kind) == kinds.end()) {
          return fail("a " + item_kind_name(node.kind) + " " + std::string(what));
        }
        return run(call, node, menus);
      },
      changes);
}

// Accepts 0 through size inclusive, where size means the end. With 3 items, 3 inserts after the
// last item and 4 is refused. Negative and fractional numbers fail the unsigned test.
Result<std::size_t> position_argument(const Call& call, std::size_t size) {
  const json& position = argument(call, "position");
  if (!position.is_number_unsigned()) {
    return Arguments(call).invalid("position", "expected a whole number from 0 up");
  }
  if (position.get<std::uint64_t>() > size) {
    return fail("position " + position.dump() + " is past the end of the menu (it has " +
                std::to_string(size) + " items)");
  }
  // The value is at most size here, so the narrowing cast cannot lose bits.
  return static_cast<std::size_t>(position.get<std::uint64_t>());
}

// Adds the call's `items` ([rid, kind] pairs, or one pair) to `menu` at `at` (end: npos).
Result<json> add_items(const Call& call, MenuNode& menu, MenuState& state, std::size_t at) {
  // Every pair is resolved and checked before any is inserted, so a bad pair leaves `menu`
  // unchanged.
  const json& items = argument(call, "items");
  if (!items.is_array()) return Arguments(call).invalid("items", "expected a list of [rid, kind]");
  // A two-element list whose first element is not an array counts as one pair. [5, "Check"] adds
  // one item, while [[5, "Check"], [6, "Icon"]] adds two.
  const bool single = items.size() == 2 && !items[0].is_array();
  std::vector<NodePtr> adding;
  for (const auto& pair : single ? json::array({items}) : items) {
    if (!pair.is_array() || pair.size() != 2) {
      return Arguments(call).invalid("items", "expected a list of [rid, kind]");
    }
    auto item = find_menu_node(state.services.resources, pair[0], pair[1]);
    if (!item) return item.error();
    // Each item is checked against `menu` on its own, so the items of one call are not checked
    // against each other.
    if (auto allowed = check_can_hold(menu, **item); !allowed) return allowed.error();
    adding.push_back(std::move(*item));
  }
  // npos means the end. Other values are 0 or come from position_argument, so they already lie in
  // 0..size.
  const auto where = at == std::string::npos ? menu.items.end() : menu.items.begin() + at;
  // The shared pointers themselves are inserted. A node added to two menus is therefore one node,
  // and set_text on it shows in both.
  menu.items.insert(where, adding.begin(), adding.end());
  return json(nullptr);
}

void add_building_commands(CommandTable& table, const StatePtr& state) {
  // A non-string kind is refused the same way as an unknown name. The optional handler channel is
  // parsed before the lock is taken.
  table.add("menu", "new", [state](Call call, Reply reply) {
    const json& kind_name = argument(call, "kind");
    const auto kind =
        kind_name.is_string() ? parse_item_kind(kind_name.get<std::string>()) : std::nullopt;
    if (!kind) return reply.reject("unknown menu item kind " + kind_name.dump());
    std::optional<PageChannel> handler;
    // An absent or null handler leaves the node without a page callback. Its activations still
    // reach on_activated, with an empty handler.
    if (!argument(call, "handler").is_null()) {
      auto channel = Arguments(call).channel("handler");
      if (!channel) return reply.reject(channel.error().message);
      handler = std::move(*channel);
    }
    std::lock_guard lock(state->mutex);
    auto node = build_node(state->builder(), *kind, argument(call, "options"), std::move(handler));
    if (!node) return reply.reject(node.error().message);
    (*node)->rid = state->services.resources.add(*node);
    register_nodes(state->services.resources, **node);
    reply.resolve(rid_and_id(*node).dump());
  });
  // Reads no arguments and builds from services.default_menu.
  table.add("menu", "create_default", [state](Call, Reply reply) {
    std::lock_guard lock(state->mutex);
    auto menu = build_from_bar(state->builder(), state->services.default_menu);
    menu->rid = state->services.resources.add(menu);
    register_nodes(state->services.resources, *menu);
    reply.resolve(rid_and_id(menu).dump());
  });
  // The trailing `true` marks append, prepend, insert, remove and remove_at as changes, so they
  // refresh any shown bars.
  table.add("menu", "append",
            on_node(
                state,
                [](const Call& call, MenuNode& menu, MenuState& s) {
                  return add_items(call, menu, s, std::string::npos);
                },
                true));
  table.add("menu", "prepend",
            on_node(
                state,
                [](const Call& call, MenuNode& menu, MenuState& s) {
                  return add_items(call, menu, s, 0);
                },
                true));
  table.add("menu", "insert",
            on_node(
                state,
                [](const Call& call, MenuNode& menu, MenuState& s) -> Result<json> {
                  auto at = position_argument(call, menu.items.size());
                  if (!at) return at.error();
                  return add_items(call, menu, s, *at);
                },
                true));
  // Matches by pointer identity and removes only the first occurrence. The node stays in the
  // resource table and in any other menu that holds it.
  table.add("menu", "remove",
            on_node(
                state,
                [](const Call& call, MenuNode& menu, MenuState& s) -> Result<json> {
                  const json& pair = argument(call, "item");
                  if (!pair.is_array() || pair.size() != 2) {
                    return Arguments(call).invalid("item", "expected [rid, kind]");
                  }
                  auto item = find_menu_node(s.services.resources, pair[0], pair[1]);
                  if (!item) return item.error();
                  const auto found = std::find(menu.items.begin(), menu.items.end(), *item);
                  if (found == menu.items.end()) {
                    return fail("resource id " + pair[0].dump() + " is not an item of this menu");
                  }
                  menu.items.erase(found);
                  return json(nullptr);
                },
                true));
  table.add("menu", "remove_at",
            on_node(
                state,
                [](const Call& call, MenuNode& menu, MenuState&) -> Result<json> {
                  const json& position = argument(call, "position");
                  if (!position.is_number_unsigned()) {
                    return Arguments(call).invalid("position", "expected a whole number from 0 up");
                  }
                  // An out-of-range position answers null rather than an error. In range, removing
                  // position 0 of [A, B] answers A's triple and leaves [B].
                  if (position.get<std::uint64_t>() >= menu.items.size()) return json(nullptr);
                  // The range check above ensures this signed conversion and offset are in bounds.
                  const auto at = menu.items.begin() + position.get<std::ptrdiff_t>();
                  json removed = description(**at);
                  menu.items.erase(at);
                  return removed;
                },
                true));
  // Lists only direct items; submenus' contents are not flattened in.
  table.add("menu", "items",
            on_node(state, [](const Call&, MenuNode& menu, MenuState&) -> Result<json> {
              json items = json::array();
              for (const auto& item : menu.items) items.push_back(description(*item));
              return items;
            }));
  // Searches every depth below the menu and answers null when no item has the id.
  table.add("menu", "get",
            on_node(state, [](const Call& call, MenuNode& menu, MenuState&) -> Result<json> {
              auto id = Arguments(call).text("id");
              if (!id) return id.error();
              const auto found = find_item(menu, *id);
              return found ? description(*found) : json(nullptr);
            }));
}

void add_item_commands(CommandTable& table, const StatePtr& state) {
  using enum ItemKind;
  // Menu is absent from these lists, so text, set_text, is_enabled and set_enabled on a Menu are
  // refused.
  table.add("menu", "text",
            on_node_of(state, {MenuItem, Submenu, Predefined, Check, Icon}, "has no text",
                       [](const Call&, MenuNode& node, MenuState&) -> Result<json> {
                         return json(node.text);
                       }));
  table.add("menu", "set_text",
            on_node_of(
                state, {MenuItem, Submenu, Predefined, Check, Icon}, "has no text",
                [](const Call& call, MenuNode& node, MenuState&) -> Result<json> {
                  auto text = Arguments(call).text("text");
                  if (!text) return text.error();
                  node.text = std::move(*text);
                  return json(nullptr);
                },
                true));
  table.add("menu", "is_enabled",
            on_node_of(state, {MenuItem, Submenu, Predefined, Check, Icon},
                       "cannot be enabled or disabled",
                       [](const Call&, MenuNode& node, MenuState&) -> Result<json> {
                         return json(node.enabled);
                       }));
  table.add(
      "menu", "set_enabled",
      on_node_of(
          state, {MenuItem, Submenu, Predefined, Check, Icon}, "cannot be enabled or disabled",
          [](const Call& call, MenuNode& node, MenuState&) -> Result<json> {
            const json& enabled = argument(call, "enabled");
            if (!enabled.is_boolean())
              return Arguments(call).invalid("enabled", "expected true or false");
            node.enabled = enabled.get<bool>();
            return json(nullptr);
          },
          true));
  table.add("menu", "is_checked",
            on_node_of(state, {Check}, "cannot be checked",
                       [](const Call&, MenuNode& node, MenuState&) -> Result<json> {
                         return json(node.checked);
                       }));
  table.add("menu", "set_checked",
            on_node_of(
                state, {Check}, "cannot be checked",
                [](const Call& call, MenuNode& node, MenuState&) -> Result<json> {
                  const json& checked = argument(call, "checked");
                  if (!checked.is_boolean())
                    return Arguments(call).invalid("checked", "expected true or false");
                  node.checked = checked.get<bool>();
                  return json(nullptr);
                },
                true));
  // Submenu and Predefined items are refused here, not only Menu.
  table.add("menu", "set_accelerator",
            on_node_of(
                state, {MenuItem, Check, Icon}, "has no accelerator",
                [](const Call& call, MenuNode& node, MenuState&) -> Result<json> {
                  const json& accelerator = argument(call, "accelerator");
                  // null clears the accelerator. A string is stored only after parse_accelerator
                  // accepts it, and the original text is kept, not the parsed form.
                  if (accelerator.is_null()) {
                    node.accelerator.clear();
                    return json(nullptr);
                  }
                  if (!accelerator.is_string())
                    return Arguments(call).invalid("accelerator", "expected a text or null");
                  auto parsed = platform::parse_accelerator(accelerator.get<std::string>());
                  if (!parsed) return parsed.error();
                  node.accelerator = accelerator.get<std::string>();
                  return json(nullptr);
                },
                true));
  // null removes the icon. Otherwise `icon` must be an image resource id, and the node keeps a
  // shared pointer to that image.
  table.add("menu", "set_icon",
            on_node_of(
                state, {Icon}, "has no icon",
                [](const Call& call, MenuNode& node, MenuState& s) -> Result<json> {
                  const json& icon = argument(call, "icon");
                  if (icon.is_null()) {
                    node.icon.reset();
                    return json(nullptr);
                  }
                  auto rid = rid_argument(call, "icon");
                  if (!rid) return rid.error();
                  auto image = find_image(s.services.resources, *rid);
                  if (!image) return image.error();
                  node.icon = std::move(*image);
                  return json(nullptr);
                },
                true));
}

// The Menu named by the call's `rid` (these commands take no kind).
Result<NodePtr> find_root(const Call& call, MenuState& state) {
  // The kind is fixed as "Menu", and the call's own kind argument is ignored.
  return find_menu_node(state.services.resources, argument(call, "rid"), "Menu");
}

void add_showing_commands(CommandTable& table, const StatePtr& state) {
  // The menu is installed at once under the lock. The answer is the replaced menu's [rid, id], or
  // null.
  table.add("menu", "set_as_app_menu", [state](Call call, Reply reply) {
    std::lock_guard lock(state->mutex);
    auto menu = find_root(call, *state);
    if (!menu) return reply.reject(menu.error().message);
    NodePtr previous = std::exchange(state->app_menu, *menu);
    refresh_bars(state);
    reply.resolve(rid_and_id(previous).dump());
  });
  // The window can be checked only on the main thread, so the reply moves into a shared_ptr and is
  // answered from the posted task. The lock is released before posting, and the captured menu
  // pointer keeps the node alive until then.
  table.add("menu", "set_as_window_menu", [state](Call call, Reply reply) {
    auto label = Arguments(call).text("window");
    if (!label) return reply.reject(label.error().message);
    std::unique_lock lock(state->mutex);
    auto menu = find_root(call, *state);
    if (!menu) return reply.reject(menu.error().message);
    lock.unlock();
    auto pending = std::make_shared<Reply>(std::move(reply));
    state->services.shell.post([state, pending, menu = *menu, label = std::move(*label)] {
      if (!state->services.shell.find_window(label)) return pending->reject(kWindowNotFound);
      NodePtr previous;
      {
        std::lock_guard lock(state->mutex);
        // operator[] creates the entry when the window had none, leaving previous null.
        previous = std::exchange(state->window_menus[label], menu);
        refresh_bars(state);
      }
      pending->resolve(rid_and_id(previous).dump());
    });
  });
  // The items are converted under the lock, so the popup shows the menu as it stood when the
  // command ran. Later changes do not reach an open popup.
  table.add("menu", "popup", [state](Call call, Reply reply) {
    auto label = Arguments(call).text("window");
    if (!label) return reply.reject(label.error().message);
    std::optional<platform::Position> at;
    if (const json& point = argument(call, "at"); !point.is_null()) {
      // `at` must be an object with numeric x and y. The int cast truncates toward zero, so {x:
      // 10.7, y: -2.5} becomes (10, -2).
      if (!point.is_object() || !point.value("x", json()).is_number() ||
          !point.value("y", json()).is_number()) {
        return reply.reject(Arguments(call).invalid("at", "expected {x, y} or null").message);
      }
      at = platform::Position{static_cast<int>(point["x"].get<double>()),
                              static_cast<int>(point["y"].get<double>())};
    }
    std::unique_lock lock(state->mutex);
    auto menu =
        find_menu_node(state->services.resources, argument(call, "rid"), argument(call, "kind"));
    if (!menu) return reply.reject(menu.error().message);
    // Only Menu and Submenu nodes hold items to show.
    if (!holds_items((*menu)->kind)) {
      return reply.reject("a " + item_kind_name((*menu)->kind) + " cannot be shown as a menu");
    }
    auto items = to_shell_items(**menu);
    lock.unlock();
    auto pending = std::make_shared<Reply>(std::move(reply));
    state->services.shell.post([state, pending, menu = *menu, items = std::move(items), at,
                                label = std::move(*label)]() mutable {
      {
        std::lock_guard lock(state->mutex);
        // Recorded before the shell shows the menu, so its activations can find their items. It
        // stays recorded until the next popup replaces it, even when the window is not found.
        state->popup = menu;
      }
      if (!state->services.shell.popup_menu(label, std::move(items), at)) {
        return pending->reject(kWindowNotFound);
      }
      pending->resolve("null");
    });
  });
}

// An activation from a bar or a context menu: Check items flip, then the page hears of it.
void activated(const StatePtr& state, const platform::MenuEvent& event) {
  // The handler stays empty when no shown root holds the id, yet on_activated is still called.
  MenuItemActivated activation{event.item_id, event.window_label, std::nullopt};
  {
    std::lock_guard lock(state->mutex);
    NodePtr item;
    const auto window = state->window_menus.find(event.window_label);
    // Searches this window's menu first, then the app menu, then the last popup. The first root
    // that holds the id wins, and null roots are skipped.
    for (const NodePtr& root : {window == state->window_menus.end() ? nullptr : window->second,
                                state->app_menu, state->popup}) {
      if (root && (item = find_item(*root, event.item_id))) break;
    }
    if (item) {
      // A Check item flips before the page hears of it, and the bars are refreshed to show the new
      // state.
      if (item->kind == ItemKind::Check) {
        item->checked = !item->checked;
        refresh_bars(state);
      }
      activation.handler = item->handler;
    }
  }
  // Called after the lock is released, so the callback can reach code that takes mutex without
  // blocking on it.
  if (state->services.on_activated) state->services.on_activated(activation);
}

}  // namespace

void add_menu_commands(CommandTable& table, MenuServices services) {
  // The command handlers own the state. The shell's handler holds only a weak pointer, so events
  // that arrive after the state is gone are dropped.
  auto state = std::make_shared<MenuState>(std::move(services));
  add_building_commands(table, state);
  add_item_commands(table, state);
  add_showing_commands(table, state);
  // set_as_windows_menu_for_nsapp and set_as_help_menu_for_nsapp name macOS's own windows
  // and help menus; this platform has neither, so they answer "command ... not found".
  state->services.shell.set_menu_handler(
      [weak = std::weak_ptr<MenuState>(state)](const platform::MenuEvent& event) {
        if (auto alive = weak.lock()) activated(alive, event);
      });
}

}  // namespace tessaloom::bridge
