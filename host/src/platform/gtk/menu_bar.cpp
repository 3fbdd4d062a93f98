#include "platform/gtk/menu_bar.h"

#include <memory>

namespace tessaloom::platform::gtk {
namespace {

using Activate = std::function<void(const MenuItem&)>;

struct ItemBinding {
  MenuItem item;
  Activate activate;
};

bool available_here(MenuAction action) {
  return action != MenuAction::Services && action != MenuAction::HideOthers;
}

struct Accelerator {
  guint key = 0;
  GdkModifierType modifiers = GdkModifierType(0);
  bool activates = false;  // false: only shown; the page keeps the key
};

// Window-level keys take the accelerator; editing keys stay with the page (its editors
// handle undo and the clipboard themselves) and are only shown.
Accelerator accelerator_for(MenuAction action) {
  switch (action) {
    case MenuAction::Quit:
      return {GDK_KEY_q, GDK_CONTROL_MASK, true};
    case MenuAction::CloseWindow:
      return {GDK_KEY_w, GDK_CONTROL_MASK, true};
    case MenuAction::ToggleFullScreen:
      return {GDK_KEY_F11, GdkModifierType(0), true};
    case MenuAction::Minimize:
      return {GDK_KEY_m, GDK_CONTROL_MASK, true};
    case MenuAction::Undo:
      return {GDK_KEY_z, GDK_CONTROL_MASK, false};
    case MenuAction::Redo:
      return {GDK_KEY_z, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK), false};
    case MenuAction::Cut:
      return {GDK_KEY_x, GDK_CONTROL_MASK, false};
    case MenuAction::Copy:
      return {GDK_KEY_c, GDK_CONTROL_MASK, false};
    case MenuAction::Paste:
      return {GDK_KEY_v, GDK_CONTROL_MASK, false};
    case MenuAction::SelectAll:
      return {GDK_KEY_a, GDK_CONTROL_MASK, false};
    default:
      return {};
  }
}

GtkWidget* build_item(const MenuItem& item, GtkAccelGroup* accelerators, const Activate& activate) {
  if (item.action == MenuAction::Separator) return gtk_separator_menu_item_new();
  GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
  gtk_widget_set_sensitive(widget, item.enabled && available_here(item.action));

  if (const Accelerator accelerator = accelerator_for(item.action); accelerator.key != 0) {
    if (accelerator.activates) {
      gtk_widget_add_accelerator(widget, "activate", accelerators, accelerator.key,
                                 accelerator.modifiers, GTK_ACCEL_VISIBLE);
    } else if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)); GTK_IS_ACCEL_LABEL(label)) {
      gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), accelerator.key, accelerator.modifiers);
    }
  }

  auto binding = std::make_unique<ItemBinding>(ItemBinding{item, activate});
  g_signal_connect_data(
      widget, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
        const auto* bound = static_cast<const ItemBinding*>(data);
        bound->activate(bound->item);
      }),
      binding.release(),
      [](gpointer data, GClosure*) {
        std::unique_ptr<ItemBinding>(static_cast<ItemBinding*>(data));
      },
      GConnectFlags(0));
  return widget;
}

}  // namespace

GtkWidget* build_menu_bar(const MenuBar& bar, GtkAccelGroup* accelerators, Activate activate) {
  GtkWidget* menu_bar = gtk_menu_bar_new();
  for (const auto& menu : bar.menus) {
    GtkWidget* title = gtk_menu_item_new_with_label(menu.title.c_str());
    GtkWidget* items = gtk_menu_new();
    gtk_menu_set_accel_group(GTK_MENU(items), accelerators);
    for (const auto& item : menu.items) {
      gtk_menu_shell_append(GTK_MENU_SHELL(items), build_item(item, accelerators, activate));
    }
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), items);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_bar), title);
  }
  return menu_bar;
}

}  // namespace tessaloom::platform::gtk
