// Page-built menus in the GTK backend: a window's own bar, context menus, and the shell's
// application bar reaching every window without a bar of its own.
#include "platform/gtk/gtk_host.h"
#include "platform/gtk/gtk_shell.h"
#include "platform/gtk/menu_bar.h"

namespace tessaloom::platform::gtk {

void GtkHostWindow::show_menu_bar(const MenuBar& bar) {
  if (!box_) return;
  if (menu_bar_) gtk_widget_destroy(menu_bar_);
  const std::string label = setup_.label;
  menu_bar_ = build_menu_bar(
      bar, accelerators_.get(),
      [&shell = shell_, label](const MenuItem& item) { shell.activate_menu_item(label, item); });
  gtk_box_pack_start(GTK_BOX(box_), menu_bar_, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(box_), menu_bar_, 0);
  gtk_widget_show_all(menu_bar_);
}

void GtkHostWindow::popup(const std::vector<MenuItem>& items, std::optional<Position> at) {
  if (!window_) return;
  const std::string label = setup_.label;
  GtkWidget* menu = build_popup_menu(items, [&shell = shell_, label](const MenuItem& item) {
    shell.activate_menu_item(label, item);
  });
  popup_.reset(GTK_WIDGET(g_object_ref_sink(menu)));
  gtk_widget_show_all(menu);
  GdkWindow* surface = gtk_widget_get_window(window_);
  if (!surface) return;  // not shown yet: nothing to anchor the menu to
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(surface)));
  GdkRectangle rect{0, 0, 1, 1};
  if (at) {
    // Page coordinates are relative to the webview, below the menu bar.
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(webview_.widget(), window_, at->x, at->y, &x, &y);
    rect.x = x;
    rect.y = y;
  } else {
    gdk_window_get_device_position(surface, pointer, &rect.x, &rect.y, nullptr);
  }
  // The page asked from a script, long after its own click: GTK needs an event to take the
  // pointer grab from, so the menu gets a press of its own.
  std::unique_ptr<GdkEvent, Releaser<gdk_event_free>> trigger(gdk_event_new(GDK_BUTTON_PRESS));
  trigger->button.window = GDK_WINDOW(g_object_ref(surface));
  trigger->button.time = gtk_get_current_event_time();
  trigger->button.x = rect.x;
  trigger->button.y = rect.y;
  trigger->button.button = 3;
  gdk_event_set_device(trigger.get(), pointer);
  gtk_menu_popup_at_rect(GTK_MENU(menu), surface, &rect, GDK_GRAVITY_NORTH_WEST,
                         GDK_GRAVITY_NORTH_WEST, trigger.get());
}

bool GtkHostWindow::activate_menu_path(const std::vector<std::string>& path) {
  return menu_bar_ && gtk::activate_menu_path(menu_bar_, path);
}

void GtkShell::set_menu_bar(MenuBar menu) {
  menu_bar_ = std::move(menu);
  for (const auto& window : windows_) {
    if (!window->is_destroyed() && !window->has_own_menu_bar()) window->show_menu_bar(menu_bar_);
  }
}

bool GtkShell::set_window_menu_bar(std::string_view label, std::optional<MenuBar> menu) {
  GtkHostWindow* window = host_window(label);
  if (!window) return false;
  window->set_own_menu_bar(menu.has_value());
  window->show_menu_bar(menu ? *menu : menu_bar_);
  return true;
}

bool GtkShell::popup_menu(std::string_view label, std::vector<MenuItem> items,
                          std::optional<Position> at) {
  GtkHostWindow* window = host_window(label);
  if (!window) return false;
  window->popup(items, at);
  return true;
}

bool activate_menu_item_for_testing(Shell& shell, std::string_view window,
                                    const std::vector<std::string>& path) {
  auto* gtk_shell = dynamic_cast<GtkShell*>(&shell);
  GtkHostWindow* host = gtk_shell ? gtk_shell->host_window_for_menus(window) : nullptr;
  return host && host->activate_menu_path(path);
}

}  // namespace tessaloom::platform::gtk
