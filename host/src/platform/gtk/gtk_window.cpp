/*
 * Builds and drives one top-level GTK window: a vertical box holds the menu bar on top and the
 * webview below it, and the WindowSetup fields become window properties. Signals feed state back:
 * window-state keeps fullscreen_ current, and key and scroll events change the page zoom when the
 * setup allows it. Menu actions go either to WebKit editing commands or to window operations.
 * Geometry and state queries read live GTK values once the window is realized and fall back to the
 * setup before that. When GTK destroys the window, window_ is cleared and the shell is told.
 */
#include <algorithm>
#include <string_view>

#include "platform/gtk/gtk_host.h"
#include "platform/gtk/menu_bar.h"

namespace tessaloom::platform::gtk {
namespace {

// WebKit zoom level 1.0 is the unscaled page. One step takes 1.0 to 1.1, and the level is kept
// within 0.3 to 3.0.
constexpr double kZoomStep = 0.1;
constexpr double kMinZoom = 0.3;
constexpr double kMaxZoom = 3.0;

// Returns nullptr for every action that is not an editing command, so perform falls through to its
// switch.
const char* editing_command(MenuAction action) {
  switch (action) {
    case MenuAction::Undo:
      return WEBKIT_EDITING_COMMAND_UNDO;
    case MenuAction::Redo:
      return WEBKIT_EDITING_COMMAND_REDO;
    case MenuAction::Cut:
      return WEBKIT_EDITING_COMMAND_CUT;
    case MenuAction::Copy:
      return WEBKIT_EDITING_COMMAND_COPY;
    case MenuAction::Paste:
      return WEBKIT_EDITING_COMMAND_PASTE;
    case MenuAction::SelectAll:
      return WEBKIT_EDITING_COMMAND_SELECT_ALL;
    default:
      return nullptr;
  }
}

// Dark when the application asks for the dark variant or the theme is a dark one
// ("Adwaita-dark", or "Adwaita:dark" given through GTK_THEME, which overrides the setting).
std::optional<Theme> theme_of(GtkSettings* settings) {
  // With no settings object, no theme can be told.
  if (!settings) return std::nullopt;
  gboolean prefer_dark = FALSE;
  char* raw_name = nullptr;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
               &raw_name, nullptr);
  GCharPtr setting_name(raw_name);
  if (prefer_dark) return Theme::Dark;
  const char* forced = g_getenv("GTK_THEME");
  // A non-empty GTK_THEME wins over the settings name. For example, "Foo-Dark-Blue" folds to
  // "foo-dark-blue", which contains "-dark-" and so counts as Dark.
  const std::string_view name = forced && *forced ? forced : setting_name ? setting_name.get() : "";
  // An empty name gives no answer rather than Light.
  if (name.empty()) return std::nullopt;
  GCharPtr lower(g_ascii_strdown(name.data(), static_cast<gssize>(name.size())));
  const std::string_view folded(lower.get());
  const bool dark = folded.ends_with("-dark") || folded.ends_with(":dark") ||
                    folded.find("-dark-") != std::string_view::npos;
  return dark ? Theme::Dark : Theme::Light;
}

}  // namespace

// setup_ is moved in before webview_ is built, so webview_ reads the member setup_ and not the
// moved-from parameter.
GtkHostWindow::GtkHostWindow(GtkShell& shell, WindowSetup setup, const WebviewContent& content,
                             std::string origin, WebKitWebContext* context, const MenuBar& menu)
    : shell_(shell),
      setup_(std::move(setup)),
      origin_(std::move(origin)),
      window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      accelerators_(adopt(gtk_accel_group_new())),
      webview_(setup_.webview_label, setup_.label, context, content, setup_) {
  // Attaching the accel group lets activating accelerators from the menu bar fire in this window.
  gtk_window_add_accel_group(GTK_WINDOW(window_), accelerators_.get());
  // box_ is set first because show_menu_bar returns early while box_ is null.
  GtkWidget* box = box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  show_menu_bar(menu);
  GtkWidget* menu_bar = menu_bar_;
  gtk_box_pack_start(GTK_BOX(box), webview_.widget(), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window_), box);
  gtk_widget_show_all(box);

  // The inner size is the page's: the menu bar comes on top of it.
  int menu_height = 0;
  // Example: an 800x600 inner size with a 30-pixel menu bar gives an 800x630 default window.
  gtk_widget_get_preferred_height(menu_bar, nullptr, &menu_height);
  gtk_window_set_default_size(GTK_WINDOW(window_), setup_.inner_size.width,
                              setup_.inner_size.height + menu_height);
  // Position, maximize and fullscreen are requested before the window is shown.
  apply_settings();

  // All four handlers use `this` as data, which the destructor disconnects by.
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key_press), this);
  g_signal_connect(webview_.widget(), "scroll-event", G_CALLBACK(on_scroll), this);

  webview_.navigate(setup_.url);
  if (setup_.visible) show();
  // Focus is only requested for a window that is also shown.
  if (setup_.visible && setup_.focus) focus();
}

GtkHostWindow::~GtkHostWindow() {
  // window_ is null once on_destroy has run, and then there is nothing left to tear down.
  if (!window_) return;
  // Disconnecting first keeps gtk_widget_destroy from running on_destroy, which would call
  // shell_.window_destroyed during destruction.
  g_signal_handlers_disconnect_by_data(window_, this);
  if (GtkWidget* view = webview_.widget()) g_signal_handlers_disconnect_by_data(view, this);
  webview_.forget_view();
  gtk_widget_destroy(std::exchange(window_, nullptr));
}

void GtkHostWindow::apply_settings() {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, setup_.title.c_str());
  gtk_window_set_resizable(window, setup_.resizable);
  gtk_window_set_deletable(window, setup_.closable);
  gtk_window_set_decorated(window, setup_.decorations);
  gtk_window_set_accept_focus(window, setup_.focusable);
  gtk_window_set_keep_above(window, setup_.always_on_top);
  // skip_taskbar drives both the taskbar hint and the pager hint.
  gtk_window_set_skip_taskbar_hint(window, setup_.skip_taskbar);
  gtk_window_set_skip_pager_hint(window, setup_.skip_taskbar);
  // An explicit position wins over centering.
  if (setup_.position) {
    gtk_window_move(window, setup_.position->x, setup_.position->y);
  } else if (setup_.center) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  if (setup_.maximized) gtk_window_maximize(window);
  if (setup_.fullscreen) gtk_window_fullscreen(window);
}

std::string GtkHostWindow::title() const {
  const char* title = window_ ? gtk_window_get_title(GTK_WINDOW(window_)) : nullptr;
  return title ? title : "";
}

Size GtkHostWindow::inner_size() const {
  GtkWidget* view = webview_.widget();
  // Before the view is realized it has no allocation, so the requested size from the setup is
  // returned.
  if (!view || !gtk_widget_get_realized(view)) return setup_.inner_size;
  return {gtk_widget_get_allocated_width(view), gtk_widget_get_allocated_height(view)};
}

// Adds the toplevel's screen origin to the webview's offset inside the window. For example, origin
// (100, 50) with the view 30 pixels below the menu bar gives (100, 80).
Position GtkHostWindow::inner_position() const {
  GtkWidget* view = webview_.widget();
  GdkWindow* toplevel = window_ ? gtk_widget_get_window(window_) : nullptr;
  if (!view || !toplevel || !gtk_widget_get_realized(view)) return outer_bounds().position;
  Position origin;
  gdk_window_get_origin(toplevel, &origin.x, &origin.y);
  int x = 0;
  int y = 0;
  gtk_widget_translate_coordinates(view, window_, 0, 0, &x, &y);
  return {origin.x + x, origin.y + y};
}

Rect GtkHostWindow::outer_bounds() const {
  if (!window_) return {setup_.position.value_or(Position{}), setup_.inner_size};
  // Once realized, the frame extents include the window manager's decorations.
  if (GdkWindow* toplevel = gtk_widget_get_window(window_)) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(toplevel, &frame);
    return {{frame.x, frame.y}, {frame.width, frame.height}};
  }
  // Not realized yet: what the window will ask the system for.
  Rect bounds;
  gtk_window_get_position(GTK_WINDOW(window_), &bounds.position.x, &bounds.position.y);
  gtk_window_get_size(GTK_WINDOW(window_), &bounds.size.width, &bounds.size.height);
  return bounds;
}

double GtkHostWindow::scale_factor() const {
  // GTK reports an integer scale; 1 is returned when the window is gone.
  return window_ ? gtk_widget_get_scale_factor(window_) : 1;
}

std::optional<Theme> GtkHostWindow::theme() const {
  // Uses the settings of the window's screen, or the default settings when the window is gone.
  return theme_of(window_ ? gtk_settings_get_for_screen(gtk_widget_get_screen(window_))
                          : gtk_settings_get_default());
}

WindowState GtkHostWindow::state() const {
  WindowState state;
  // GTK 3 has no per-window switch for maximize and minimize buttons: the settings the
  // window was made with answer.
  state.maximizable = setup_.maximizable;
  state.minimizable = setup_.minimizable;
  if (!window_) return state;
  GtkWindow* window = GTK_WINDOW(window_);
  GdkWindow* toplevel = gtk_widget_get_window(window_);
  // Without a GdkWindow there are no flags: minimized and fullscreen read false, and always_on_top
  // comes only from the setup.
  const GdkWindowState flags =
      toplevel ? gdk_window_get_state(toplevel) : static_cast<GdkWindowState>(0);
  state.maximized = gtk_window_is_maximized(window);
  state.minimized = (flags & GDK_WINDOW_STATE_ICONIFIED) != 0;
  state.fullscreen = (flags & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  state.focused = gtk_window_is_active(window);
  state.decorated = gtk_window_get_decorated(window);
  state.resizable = gtk_window_get_resizable(window);
  state.closable = gtk_window_get_deletable(window);
  state.enabled = gtk_widget_get_sensitive(window_);
  // GTK keeps no "keep above" of its own to read back; the window manager reports it when it
  // honours it, and this host never takes it away again.
  state.always_on_top = setup_.always_on_top || (flags & GDK_WINDOW_STATE_ABOVE) != 0;
  return state;
}

void GtkHostWindow::toggle_maximize() {
  if (!window_) return;
  GtkWindow* window = GTK_WINDOW(window_);
  // Unmaximizing is always allowed, but maximizing requires setup_.maximizable.
  if (gtk_window_is_maximized(window)) {
    gtk_window_unmaximize(window);
  } else if (setup_.maximizable) {
    gtk_window_maximize(window);
  }
}

bool GtkHostWindow::is_visible() const { return window_ && gtk_widget_get_visible(window_); }

void GtkHostWindow::show() {
  if (!window_) return;
  gtk_widget_show(window_);
  // Deiconifying brings back a minimized window that is already visible.
  gtk_window_deiconify(GTK_WINDOW(window_));
}

void GtkHostWindow::focus() {
  // A window set as not focusable ignores focus requests entirely.
  if (!window_ || !setup_.focusable) return;
  gtk_window_present(GTK_WINDOW(window_));
  // Focus goes to the webview so that keystrokes reach the page.
  gtk_widget_grab_focus(webview_.widget());
}

void GtkHostWindow::close() {
  if (window_) gtk_window_close(GTK_WINDOW(window_));
}

void GtkHostWindow::iconify() {
  if (window_) gtk_window_iconify(GTK_WINDOW(window_));
}

void GtkHostWindow::perform(const MenuItem& item) {
  if (!window_) return;
  GtkWindow* window = GTK_WINDOW(window_);
  // Editing actions go to the webview and return before the switch; they do nothing when the view
  // is gone.
  if (const char* command = editing_command(item.action)) {
    if (WebKitWebView* view = webview_.view())
      webkit_web_view_execute_editing_command(view, command);
    return;
  }
  switch (item.action) {
    case MenuAction::About:
      if (item.about) show_about(*item.about);
      break;
    case MenuAction::CloseWindow:
      close();
      break;
    case MenuAction::ToggleFullScreen:
      // fullscreen_ is the state last reported by on_window_state.
      fullscreen_ ? gtk_window_unfullscreen(window) : gtk_window_fullscreen(window);
      break;
    case MenuAction::Minimize:
      gtk_window_iconify(window);
      break;
    case MenuAction::Zoom:
      // The Zoom action toggles maximize; it does not change the page zoom.
      gtk_window_is_maximized(window) ? gtk_window_unmaximize(window) : gtk_window_maximize(window);
      break;
    default:
      break;
  }
}

void GtkHostWindow::show_about(const AboutInfo& about) {
  GtkWidget* dialog = gtk_about_dialog_new();
  GtkAboutDialog* about_dialog = GTK_ABOUT_DIALOG(dialog);
  gtk_about_dialog_set_program_name(about_dialog, about.name.c_str());
  gtk_about_dialog_set_version(about_dialog, about.version.c_str());
  // The installed application icon when there is one, never a missing-image glyph.
  const char* own_icon = g_get_prgname();
  const bool installed =
      own_icon && gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), own_icon);
  gtk_about_dialog_set_logo_icon_name(about_dialog,
                                      installed ? own_icon : "application-x-executable");
  gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(window_));
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  // Any response, including closing, destroys the dialog. destroy_with_parent also removes it
  // along with the window.
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(dialog);
}

void GtkHostWindow::zoom_by(double step) {
  WebKitWebView* view = webview_.view();
  if (!view) return;
  // A step of 0 resets to 1.0; otherwise the step is added and the result clamped. For example,
  // 2.95 + 0.1 = 3.05 becomes 3.0.
  const double level = step == 0 ? 1.0 : webkit_web_view_get_zoom_level(view) + step;
  webkit_web_view_set_zoom_level(view, std::clamp(level, kMinZoom, kMaxZoom));
}

// GTK has already destroyed the widget. Clearing window_ makes the destructor and the other
// methods skip it, and the shell is told last.
void GtkHostWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<GtkHostWindow*>(self);
  window->webview_.forget_view();
  window->window_ = nullptr;
  window->shell_.window_destroyed(window);
}

gboolean GtkHostWindow::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  static_cast<GtkHostWindow*>(self)->fullscreen_ =
      (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  // FALSE lets other handlers see the state change too.
  return FALSE;
}

// Zoom keys exist only where a window asks for them; otherwise the page gets the keys.
gboolean GtkHostWindow::on_key_press(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* window = static_cast<GtkHostWindow*>(self);
  // FALSE passes the key on, so without Control or with zoom keys disabled the page receives it.
  if (!window->setup_.zoom_hotkeys_enabled || !(event->state & GDK_CONTROL_MASK)) return FALSE;
  switch (event->keyval) {
    case GDK_KEY_plus:
    case GDK_KEY_equal:
    case GDK_KEY_KP_Add:
      window->zoom_by(kZoomStep);
      return TRUE;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract:
      window->zoom_by(-kZoomStep);
      return TRUE;
    case GDK_KEY_0:
    case GDK_KEY_KP_0:
      window->zoom_by(0);
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean GtkHostWindow::on_scroll(GtkWidget*, GdkEventScroll* event, gpointer self) {
  auto* window = static_cast<GtkHostWindow*>(self);
  // Once Control is held and zoom is enabled, the scroll is consumed even in directions that do
  // not zoom.
  if (!window->setup_.zoom_hotkeys_enabled || !(event->state & GDK_CONTROL_MASK)) return FALSE;
  if (event->direction == GDK_SCROLL_UP) window->zoom_by(kZoomStep);
  if (event->direction == GDK_SCROLL_DOWN) window->zoom_by(-kZoomStep);
  // On smooth scrolling, a negative delta_y (scrolling up) zooms in and anything else zooms out.
  if (event->direction == GDK_SCROLL_SMOOTH)
    window->zoom_by(event->delta_y < 0 ? kZoomStep : -kZoomStep);
  return TRUE;
}

}  // namespace tessaloom::platform::gtk
