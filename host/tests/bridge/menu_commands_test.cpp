// The menu group through the whole bridge on the headless shell: building and changing
// menus, the bars they are shown in, and activations reaching the page's hook.
#include "bridge/menu_commands.h"

#include <gtest/gtest.h>

#include "bridge/image_commands.h"
#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;

// The default menu handed to the menu commands. `create_default` builds from it, which is why the
// app bar shows "Edit" once it is set.
platform::MenuBar small_default_menu() {
  platform::MenuBar bar;
  bar.menus.push_back({"Edit",
                       {platform::MenuItem::standard(platform::MenuAction::Copy, "Copy"),
                        platform::MenuItem::separator()}});
  return bar;
}

// Registers the menu and image groups into one shared resource table. The activation hook appends
// each MenuItemActivated to `activations`, and `pages` is given to the bridge as its messenger.
struct MenuFixture : Fixture {
  ResourceTable resources;
  std::vector<MenuItemActivated> activations;
  std::shared_ptr<RecordingMessenger> pages = std::make_shared<RecordingMessenger>();

  MenuFixture() {
    CommandTable table;
    for (const char* group : {"menu", "image"}) table.add_group(group);
    add_image_commands(table, resources);
    // The options are the shell, the resource table, the app name and version, the default menu,
    // and the hook run when a menu item is chosen.
    add_menu_commands(table,
                      {shell,
                       resources,
                       {"Tessaloom", "3.1.53"},
                       small_default_menu(),
                       [this](const MenuItemActivated& item) { activations.push_back(item); }});
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors,
                                      Executor{}, pages);
  }

  Answer menu(const std::string& name, const json& args = json::object()) {
    return call(envelope("plugin:menu|" + name, args));
  }
  // The resolved value; a failed expectation when it rejected.
  json value(const std::string& name, const json& args = json::object()) {
    const auto answer = menu(name, args);
    // On a rejection the message is streamed into the failure, so a broken setup step shows why it
    // was refused.
    EXPECT_TRUE(answer.last && *answer.last)
        << name << ": " << (answer.last ? answer.last->error().message : "no answer");
    return answer.last && *answer.last ? json::parse(answer.last->value()) : json();
  }
  // [rid, id] of a new item.
  json make(const std::string& kind, const json& options, const json& handler = nullptr) {
    // `handler` defaults to null, and an item made that way reports an activation with no handler.
    return value("new", {{"kind", kind}, {"options", options}, {"handler", handler}});
  }
};

TEST(MenuCommands, BuildsChangesAndDescribesItems) {
  MenuFixture host;
  const json copy = host.make("Predefined", {{"item", "Copy"}});
  const json save = host.make("MenuItem", {{"id", "save"}, {"text", "Save"}});
  const json wrap = host.make("Check", {{"text", "Wrap"}, {"checked", true}});
  // Items of a container are given as [rid, kind] pairs that refer to resources already made.
  const json file = host.make("Submenu", {{"text", "File"}, {"items", {{save[0], "MenuItem"}}}});
  ASSERT_EQ(save[1], "save");
  // An item made without an id gets a generated, non-empty one, distinct from the other generated
  // id.
  ASSERT_TRUE(copy[1].is_string() && !copy[1].get<std::string>().empty()) << "generated id";
  ASSERT_NE(copy[1], wrap[1]);

  // After this the submenu holds [save, wrap].
  host.value("append", {{"rid", file[0]}, {"kind", "Submenu"}, {"items", {{wrap[0], "Check"}}}});
  // Here `items` is a single [rid, kind] pair rather than a list of pairs, and the order expected
  // below shows Copy still lands first.
  host.value("prepend",
             {{"rid", file[0]}, {"kind", "Submenu"}, {"items", {copy[0], "Predefined"}}});
  const json nested = host.make("MenuItem", {{"id", "close"}, {"text", "Close"}});
  // Position 1 puts Close after Copy, giving [copy, close, save, wrap].
  host.value("insert", {{"rid", file[0]},
                        {"kind", "Submenu"},
                        {"items", {{nested[0], "MenuItem"}}},
                        {"position", 1}});
  // `items` answers a [rid, kind, id] triple for each entry, in order.
  EXPECT_EQ(host.value("items", {{"rid", file[0]}, {"kind", "Submenu"}}),
            (json{{copy[0], "Predefined", copy[1]},
                  {nested[0], "MenuItem", "close"},
                  {save[0], "MenuItem", "save"},
                  {wrap[0], "Check", wrap[1]}}));

  // `remove_at` answers the triple it removed.
  EXPECT_EQ(host.value("remove_at", {{"rid", file[0]}, {"kind", "Submenu"}, {"position", 1}}),
            (json{nested[0], "MenuItem", "close"}));
  // A position past the end answers null instead of refusing, unlike `insert`, which refuses
  // position 5 below.
  EXPECT_EQ(host.value("remove_at", {{"rid", file[0]}, {"kind", "Submenu"}, {"position", 9}}),
            nullptr);
  host.value("remove", {{"rid", file[0]}, {"kind", "Submenu"}, {"item", {copy[0], "Predefined"}}});

  const json bar = host.make("Menu", {{"items", {{file[0], "Submenu"}}}});
  // `get` finds "save" even though it sits one level down inside the File submenu, so the search
  // goes into nested menus. An unknown id answers null.
  EXPECT_EQ(host.value("get", {{"rid", bar[0]}, {"kind", "Menu"}, {"id", "save"}}),
            (json{save[0], "MenuItem", "save"}));
  EXPECT_EQ(host.value("get", {{"rid", bar[0]}, {"kind", "Menu"}, {"id", "nothing"}}), nullptr);

  host.value("set_text", {{"rid", save[0]}, {"kind", "MenuItem"}, {"text", "Save As"}});
  EXPECT_EQ(host.value("text", {{"rid", save[0]}, {"kind", "MenuItem"}}), "Save As");
  // A predefined item reports the text it was given.
  EXPECT_EQ(host.value("text", {{"rid", copy[0]}, {"kind", "Predefined"}}), "Copy");
  host.value("set_enabled", {{"rid", save[0]}, {"kind", "MenuItem"}, {"enabled", false}});
  EXPECT_EQ(host.value("is_enabled", {{"rid", save[0]}, {"kind", "MenuItem"}}), false);
  EXPECT_EQ(host.value("is_checked", {{"rid", wrap[0]}, {"kind", "Check"}}), true);
  host.value("set_checked", {{"rid", wrap[0]}, {"kind", "Check"}, {"checked", false}});
  EXPECT_EQ(host.value("is_checked", {{"rid", wrap[0]}, {"kind", "Check"}}), false);
}

// Menu options may nest plain option objects in place of [rid, kind] pairs, and each becomes a
// resource of its own. In this test an object with `items` comes back as a Submenu, one with
// `item` as Predefined, and one with `checked` as a Check.
TEST(MenuCommands, NestedOptionsBecomeItemsOfTheirOwn) {
  MenuFixture host;
  const json menu = host.make(
      "Menu", {{"items",
                {{{"text", "View"},
                  {"items",
                   {{{"id", "zoom"}, {"text", "Zoom In"}, {"accelerator", "CmdOrCtrl+Plus"}},
                    {{"item", "Separator"}},
                    {{"id", "dark"}, {"text", "Dark"}, {"checked", false}}}}}}}});
  const json view = host.value("items", {{"rid", menu[0]}, {"kind", "Menu"}});
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view[0][1], "Submenu");
  const json items = host.value("items", {{"rid", view[0][0]}, {"kind", "Submenu"}});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0][2], "zoom");
  EXPECT_EQ(items[1][1], "Predefined");
  EXPECT_EQ(items[2][1], "Check");
}

TEST(MenuCommands, AcceleratorsAreValidated) {
  const struct {
    const char* text;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"CmdOrCtrl+Shift+K", nullptr},
      {"Alt+F4", nullptr},
      {"ctrl+space", nullptr},
      {"Super+ArrowUp", nullptr},
      {"CmdOrCtrl+Shift", "invalid accelerator \"CmdOrCtrl+Shift\": no key"},
      {"Ctrl+Foo", "invalid accelerator \"Ctrl+Foo\": unknown key \"Foo\""},
      {"Ctrl+A+B", "invalid accelerator \"Ctrl+A+B\": more than one key"},
      {"Ctrl++", "invalid accelerator \"Ctrl++\": empty part"},
      {"F25", "invalid accelerator \"F25\": unknown key \"F25\""},
  };
  MenuFixture host;
  const json item = host.make("MenuItem", {{"text", "Run"}});
  for (const auto& c : cases) {
    const auto answer = host.menu(
        "set_accelerator", {{"rid", item[0]}, {"kind", "MenuItem"}, {"accelerator", c.text}});
    if (c.refusal) {
      expect_rejected(answer, c.refusal, c.text);
    } else {
      expect_resolved(answer, nullptr, c.text);
    }
  }
  // `new` runs the same accelerator check as `set_accelerator`. "Hyper" is neither a modifier nor
  // a key, so it is reported as an unknown key.
  expect_rejected(host.menu("new", {{"kind", "MenuItem"},
                                    {"options", {{"text", "X"}, {"accelerator", "Hyper+X"}}}}),
                  "invalid accelerator \"Hyper+X\": unknown key \"Hyper\"", "new");
}

TEST(MenuCommands, UnknownRidsWrongKindsAndLoopsAreRefused) {
  MenuFixture host;
  const json item = host.make("MenuItem", {{"text", "Run"}});
  const json sub = host.make("Submenu", {{"text", "Tools"}});
  const json bar = host.make("Menu", {{"items", {{sub[0], "Submenu"}}}});
  // An image in the shared table gives a resource id that exists but is not a menu item.
  const auto rid = host.resources.add(std::make_shared<ImageResource>(Image{1, 1, {0, 0, 0, 0}}));
  // The rid as dumped JSON, as it appears inside the refusal texts.
  const std::string item_rid = item[0].dump();
  const struct {
    const char* name;
    json args;
    std::string refusal;
  } cases[] = {
      {"text", {{"rid", 999}, {"kind", "MenuItem"}}, "resource id 999 is invalid"},
      {"text",
       {{"rid", item[0]}, {"kind", "Check"}},
       "resource id " + item_rid + " is a MenuItem, not a Check"},
      {"text", {{"rid", item[0]}, {"kind", "Gadget"}}, "unknown menu item kind \"Gadget\""},
      {"text",
       {{"rid", rid}, {"kind", "MenuItem"}},
       "resource id " + std::to_string(rid) + " is not a menu item"},
      {"is_checked", {{"rid", item[0]}, {"kind", "MenuItem"}}, "a MenuItem cannot be checked"},
      {"text", {{"rid", bar[0]}, {"kind", "Menu"}}, "a Menu has no text"},
      {"append",
       {{"rid", sub[0]}, {"kind", "Submenu"}, {"items", {{sub[0], "Submenu"}}}},
       "a menu cannot be an item of itself"},
      {"append",
       {{"rid", sub[0]}, {"kind", "Submenu"}, {"items", {{bar[0], "Menu"}}}},
       "a Menu cannot be an item of another menu"},
      {"append",
       {{"rid", item[0]}, {"kind", "MenuItem"}, {"items", {{sub[0], "Submenu"}}}},
       "a MenuItem cannot hold items"},
      {"insert",
       {{"rid", sub[0]}, {"kind", "Submenu"}, {"items", {{item[0], "MenuItem"}}}, {"position", 5}},
       "position 5 is past the end of the menu (it has 0 items)"},
      {"remove",
       {{"rid", sub[0]}, {"kind", "Submenu"}, {"item", {item[0], "MenuItem"}}},
       "resource id " + item_rid + " is not an item of this menu"},
      {"set_as_app_menu",
       {{"rid", sub[0]}},
       "resource id " + sub[0].dump() + " is a Submenu, not a Menu"},
      {"new",
       {{"kind", "Predefined"}, {"options", {{"item", "Teleport"}}}},
       "unknown predefined menu item \"Teleport\""},
      {"set_as_window_menu", {{"rid", bar[0]}, {"window", "nowhere"}}, "window not found"},
      {"popup", {{"rid", bar[0]}, {"kind", "Menu"}, {"window", "nowhere"}}, "window not found"},
  };
  for (const auto& c : cases) {
    expect_rejected(host.menu(c.name, c.args), c.refusal, std::string(c.name) + c.args.dump());
  }
  // macOS's own windows and help menus do not exist here.
  expect_rejected(host.menu("set_as_help_menu_for_nsapp", {{"rid", sub[0]}}),
                  "command set_as_help_menu_for_nsapp not found", "nsapp");
}

TEST(MenuCommands, AppAndWindowBarsFollowChangesAndReportActivations) {
  MenuFixture host;
  // 7 is the handler's callback number, which the activation later carries back (see the check on
  // `callback()`).
  const json save = host.make("MenuItem", {{"id", "save"}, {"text", "Save"}}, 7);
  const json wrap = host.make("Check", {{"id", "wrap"}, {"text", "Wrap"}});
  const json file = host.make(
      "Submenu", {{"text", "File"}, {"items", {{save[0], "MenuItem"}, {wrap[0], "Check"}}}});
  const json bar = host.make("Menu", {{"items", {{file[0], "Submenu"}}}});

  // `set_as_app_menu` answers the app menu it replaced: null the first time, the previous bar's
  // ids on the second call.
  EXPECT_EQ(host.value("set_as_app_menu", {{"rid", bar[0]}}), nullptr);
  ASSERT_TRUE(host.shell.menu_bar());
  ASSERT_EQ(host.shell.menu_bar()->menus.size(), 1u);
  // Each submenu of the bar becomes a menu titled by its text.
  EXPECT_EQ(host.shell.menu_bar()->menus[0].title, "File");
  EXPECT_EQ(host.shell.menu_bar()->menus[0].items[0].id, "save");

  // A change to a shown menu reaches the bar.
  host.value("set_text", {{"rid", save[0]}, {"kind", "MenuItem"}, {"text", "Save All"}});
  // The text is changed after the bar was set, and the shown bar follows.
  EXPECT_EQ(host.shell.menu_bar()->menus[0].items[0].text, "Save All");

  // Items are chosen by menu title and item text, so the new text "Save All" is what must be used.
  ASSERT_TRUE(host.shell.activate_menu_item("File", "Save All"));
  ASSERT_TRUE(host.shell.activate_menu_item("File", "Wrap"));
  // Pending shell work is run before counting, so the activations have reached the hook.
  host.shell.run_pending();
  ASSERT_EQ(host.activations.size(), 2u);
  EXPECT_EQ(host.activations[0].id, "save");
  ASSERT_TRUE(host.activations[0].handler);
  EXPECT_EQ(host.activations[0].handler->callback(), 7u);
  EXPECT_EQ(host.activations[0].handler->webview_label(), "main");
  EXPECT_EQ(host.activations[1].id, "wrap");
  // Wrap was made without a handler, so its activation carries none.
  EXPECT_FALSE(host.activations[1].handler);
  // Choosing a check item flips it, in the model and in the bar.
  EXPECT_EQ(host.value("is_checked", {{"rid", wrap[0]}, {"kind", "Check"}}), true);
  // Wrap was made without `checked` and reads true after one activation, both in the model and in
  // the shown bar.
  EXPECT_TRUE(host.shell.menu_bar()->menus[0].items[1].checked);

  const json other = host.value("create_default");
  // The answer equals `bar`, the [rid, id] of the app menu set earlier.
  EXPECT_EQ(host.value("set_as_app_menu", {{"rid", other[0]}}), bar);
  EXPECT_EQ(host.shell.menu_bar()->menus[0].title, "Edit");

  // A window bar is set apart from the app bar, which still shows the default "Edit" menu.
  EXPECT_EQ(host.value("set_as_window_menu", {{"rid", bar[0]}, {"window", "main"}}), nullptr);
  ASSERT_TRUE(host.shell.window_menu_bar("main"));
  EXPECT_EQ(host.shell.window_menu_bar("main")->menus[0].title, "File");
  ASSERT_TRUE(host.shell.activate_window_menu_item("main", "File", "Save All"));
  host.shell.run_pending();
  ASSERT_EQ(host.activations.size(), 3u);
  // Activations from a window bar carry that window's label.
  EXPECT_EQ(host.activations[2].window_label, "main");

  EXPECT_EQ(host.value("popup", {{"rid", file[0]},
                                 {"kind", "Submenu"},
                                 {"window", "main"},
                                 {"at", {{"x", 10}, {"y", 20.5}}}}),
            nullptr);
  ASSERT_EQ(host.shell.popups().size(), 1u);
  EXPECT_EQ(host.shell.popups()[0].items.size(), 2u);
  // The y of 20.5 reaches the shell's popup as 20.
  EXPECT_EQ(host.shell.popups()[0].at->y, 20);
}

}  // namespace
}  // namespace tessaloom::bridge
