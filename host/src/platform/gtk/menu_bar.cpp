/*
 * Turns MenuBar and MenuItem descriptions into GTK menu widgets, recursing through submenus. Each
 * item's activation is bound to a copy of the item and the caller's callback, held in a heap
 * binding that the signal's destroy notify frees. Accelerators come from the page's text or from
 * built-in defaults, and are either registered in an accel group so they fire, or only drawn on
 * the label so the key stays with the page. activate_menu_path finds an item by walking the label
 * texts level by level and activates it as a click would.
 */
#include "platform/gtk/menu_bar.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/accelerator.h"
#include "platform/gtk/glib_ptr.h"

namespace tessaloom::platform::gtk {
namespace {

using Activate = std::function<void(const MenuItem&)>;

// Holds a copy of the item and the callback for one activate handler; the signal closure owns it.
struct ItemBinding {
  MenuItem item;
  Activate activate;
};

// Services and HideOthers are still built but always disabled here.
bool available_here(MenuAction action) {
  return action != MenuAction::Services && action != MenuAction::HideOthers;
}

// A key of 0 means no accelerator at all.
struct Accelerator {
  guint key = 0;
  GdkModifierType modifiers = GdkModifierType(0);
  bool activates = false;  // false: only shown; the page keeps the key
};

// Window-level keys take the accelerator; editing keys stay with the page (its editors
// handle undo and the clipboard themselves) and are only shown.
Accelerator accelerator_for(MenuAction action) {
  // Actions without an entry get key 0, so they show no accelerator.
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

// A page's accelerator text as a GDK key and modifiers; key 0 when it names no key here.
Accelerator custom_accelerator(const std::string& text) {
  // Text that does not parse gives key 0, so no accelerator is added.
  auto parsed = parse_accelerator(text);
  if (!parsed) return {};
  guint key = 0;
  const std::string& name = parsed->key;
  // A single character is lowercased first, so "K" maps to the keyval of 'k'; Shift is carried
  // only by the modifiers.
  if (name.size() == 1) {
    key = gdk_unicode_to_keyval(static_cast<guint32>(g_ascii_tolower(name[0])));
  } else if (name[0] == 'F' && g_ascii_isdigit(name[1])) {
    // Relies on F1 onwards being consecutive keyvals: "F5" gives GDK_KEY_F1 + 4.
    key = GDK_KEY_F1 + static_cast<guint>(std::stoi(name.substr(1)) - 1);
  } else {
    // The table is built once. Names missing from it leave key 0.
    static const std::map<std::string, guint> named = {
        {"Space", GDK_KEY_space},
        {"Enter", GDK_KEY_Return},
        {"Tab", GDK_KEY_Tab},
        {"Backspace", GDK_KEY_BackSpace},
        {"Delete", GDK_KEY_Delete},
        {"Escape", GDK_KEY_Escape},
        {"Insert", GDK_KEY_Insert},
        {"Home", GDK_KEY_Home},
        {"End", GDK_KEY_End},
        {"PageUp", GDK_KEY_Page_Up},
        {"PageDown", GDK_KEY_Page_Down},
        {"Up", GDK_KEY_Up},
        {"Down", GDK_KEY_Down},
        {"Left", GDK_KEY_Left},
        {"Right", GDK_KEY_Right},
        {"Plus", GDK_KEY_plus},
        {"Minus", GDK_KEY_minus},
        {"Equal", GDK_KEY_equal},
        {"Comma", GDK_KEY_comma},
        {"Period", GDK_KEY_period},
        {"Slash", GDK_KEY_slash},
        {"Backslash", GDK_KEY_backslash},
        {"Semicolon", GDK_KEY_semicolon},
        {"Quote", GDK_KEY_apostrophe},
        {"Backquote", GDK_KEY_grave},
        {"BracketLeft", GDK_KEY_bracketleft},
        {"BracketRight", GDK_KEY_bracketright},
        {"PrintScreen", GDK_KEY_Print},
    };
    if (const auto found = named.find(name); found != named.end()) key = found->second;
  }
  guint modifiers = 0;
  if (parsed->control) modifiers |= GDK_CONTROL_MASK;
  if (parsed->shift) modifiers |= GDK_SHIFT_MASK;
  if (parsed->alt) modifiers |= GDK_MOD1_MASK;
  if (parsed->super) modifiers |= GDK_SUPER_MASK;
  // A page-given accelerator always activates when it is registered.
  return {key, GdkModifierType(modifiers), true};
}

// A menu item whose label is preceded by the icon, scaled to the menu's icon size.
GtkWidget* item_with_icon(const MenuItem& item) {
  GtkWidget* widget = gtk_menu_item_new();
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  const MenuIcon& icon = *item.icon;
  // The icon is drawn only when the byte count matches width * height * 4. For example, 32x32
  // needs 4096 bytes; otherwise the item shows only its label.
  if (icon.width > 0 && icon.height > 0 &&
      icon.rgba.size() == static_cast<std::size_t>(icon.width) * icon.height * 4) {
    GBytesPtr bytes(g_bytes_new(icon.rgba.data(), icon.rgba.size()));
    // The pixels are read as 8-bit RGBA with alpha, and each row is width * 4 bytes.
    auto pixbuf = adopt(gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                  icon.width, icon.height, icon.width * 4));
    int size = 16;
    gtk_icon_size_lookup(GTK_ICON_SIZE_MENU, &size, nullptr);
    // Icons are only ever shrunk. For example, a 64x32 icon with a 16-pixel menu size scales by
    // 0.25 to 16x8, and std::max keeps each side at least 1 pixel.
    const double scale = std::min(1.0, double(size) / std::max(icon.width, icon.height));
    auto scaled =
        adopt(gdk_pixbuf_scale_simple(pixbuf.get(), std::max(1, int(icon.width * scale)),
                                      std::max(1, int(icon.height * scale)), GDK_INTERP_BILINEAR));
    gtk_box_pack_start(GTK_BOX(box), gtk_image_new_from_pixbuf(scaled.get()), FALSE, FALSE, 0);
  }
  GtkWidget* label = gtk_accel_label_new(item.text.c_str());
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  // Binding the label to the item lets accelerators added to the item show on the label.
  gtk_accel_label_set_accel_widget(GTK_ACCEL_LABEL(label), widget);
  gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(widget), box);
  return widget;
}

GtkWidget* new_item_widget(const MenuItem& item) {
  // An icon wins over checkable, so an item with both has no check box.
  if (item.icon) return item_with_icon(item);
  if (item.checkable) {
    GtkWidget* widget = gtk_check_menu_item_new_with_label(item.text.c_str());
    // Before any handler is connected: setting the state activates the item.
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.checked);
    return widget;
  }
  return gtk_menu_item_new_with_label(item.text.c_str());
}

GtkAccelLabel* accel_label_of(GtkWidget* widget) {
  // Plain items carry the accel label as their direct child; icon items hold it inside a box,
  // where the last accel label found is returned.
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  if (GTK_IS_ACCEL_LABEL(child)) return GTK_ACCEL_LABEL(child);
  if (GTK_IS_BOX(child)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(child));
    GtkAccelLabel* found = nullptr;
    for (GList* each = children; each; each = each->next) {
      if (GTK_IS_ACCEL_LABEL(each->data)) found = GTK_ACCEL_LABEL(each->data);
    }
    g_list_free(children);
    return found;
  }
  return nullptr;
}

// Declared ahead of build_item because submenus recurse back into it.
GtkWidget* build_menu(const std::vector<MenuItem>& items, GtkAccelGroup* accelerators,
                      const Activate& activate);

GtkWidget* build_item(const MenuItem& item, GtkAccelGroup* accelerators, const Activate& activate) {
  // Separators get neither an accelerator nor a handler.
  if (item.action == MenuAction::Separator) return gtk_separator_menu_item_new();
  GtkWidget* widget = new_item_widget(item);
  gtk_widget_set_sensitive(widget, item.enabled && available_here(item.action));
  // Submenu titles only open their menu; they get no accelerator or activate handler.
  if (item.action == MenuAction::Submenu) {
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget),
                              build_menu(item.items, accelerators, activate));
    return widget;
  }

  // The page's accelerator text replaces the built-in one for the action.
  const Accelerator accelerator = item.accelerator.empty() ? accelerator_for(item.action)
                                                           : custom_accelerator(item.accelerator);
  if (accelerator.key != 0) {
    // Keys are registered only when an accel group is given and the accelerator activates; popups
    // and editing keys are only drawn on the label.
    if (accelerator.activates && accelerators) {
      gtk_widget_add_accelerator(widget, "activate", accelerators, accelerator.key,
                                 accelerator.modifiers, GTK_ACCEL_VISIBLE);
    } else if (GtkAccelLabel* label = accel_label_of(widget)) {
      gtk_accel_label_set_accel(label, accelerator.key, accelerator.modifiers);
    }
  }

  // The binding is released into the closure, and the destroy notify deletes it when the handler
  // is disconnected or the widget is finalized.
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

GtkWidget* build_menu(const std::vector<MenuItem>& items, GtkAccelGroup* accelerators,
                      const Activate& activate) {
  GtkWidget* menu = gtk_menu_new();
  if (accelerators) gtk_menu_set_accel_group(GTK_MENU(menu), accelerators);
  for (const auto& item : items) {
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), build_item(item, accelerators, activate));
  }
  return menu;
}

}  // namespace

GtkWidget* build_menu_bar(const MenuBar& bar, GtkAccelGroup* accelerators, Activate activate) {
  // Each top-level title is a plain item whose only role is opening its menu.
  GtkWidget* menu_bar = gtk_menu_bar_new();
  for (const auto& menu : bar.menus) {
    GtkWidget* title = gtk_menu_item_new_with_label(menu.title.c_str());
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), build_menu(menu.items, accelerators, activate));
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_bar), title);
  }
  return menu_bar;
}

GtkWidget* build_popup_menu(const std::vector<MenuItem>& items, Activate activate) {
  // Accelerators of a context menu are only shown: the window's bar owns the keys.
  return build_menu(items, nullptr, activate);
}

// Each path element must equal an item's text at its level, and the first match wins. An empty
// path, a missing item, or an insensitive final item all give false.
bool activate_menu_path(GtkWidget* shell, const std::vector<std::string>& path) {
  GtkWidget* current = shell;
  for (std::size_t depth = 0; depth < path.size(); ++depth) {
    if (!current || !GTK_IS_MENU_SHELL(current)) return false;
    GList* children = gtk_container_get_children(GTK_CONTAINER(current));
    GtkWidget* match = nullptr;
    for (GList* each = children; each && !match; each = each->next) {
      GtkWidget* child = GTK_WIDGET(each->data);
      if (!GTK_IS_MENU_ITEM(child)) continue;
      const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(child));
      std::string text = label ? label : "";
      // The accel label's text is preferred because icon items have no label of their own.
      // Separators are skipped here and keep the empty text.
      if (GtkAccelLabel* accel =
              GTK_IS_SEPARATOR_MENU_ITEM(child) ? nullptr : accel_label_of(child)) {
        text = gtk_label_get_text(GTK_LABEL(accel));
      }
      if (text == path[depth]) match = child;
    }
    g_list_free(children);
    if (!match) return false;
    if (depth + 1 == path.size()) {
      if (!gtk_widget_is_sensitive(match)) return false;
      gtk_menu_item_activate(GTK_MENU_ITEM(match));
      return true;
    }
    // A missing submenu makes the next iteration return false.
    current = gtk_menu_item_get_submenu(GTK_MENU_ITEM(match));
  }
  return false;
}

}  // namespace tessaloom::platform::gtk
