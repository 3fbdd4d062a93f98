/*
 * Declares the GTK backend's shell, window and webview. GtkShell owns the WebKit contexts, the
 * scheme bindings, the application menu bar and a list of GtkHostWindow; each window owns its GTK
 * toplevel and one GtkHostWebview, which owns a ContentManager and the MessageOrigin its handlers
 * read. A window reports its destruction to the shell through window_destroyed and stays listed,
 * with is_destroyed true, until the shell erases it on a later loop turn. GTK and WebKit signals
 * arrive at static functions that get the object back through their gpointer argument.
 */
#pragma once

// Internal to the GTK backend: the Shell, Window and Webview implementations.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/content_manager.h"
#include "platform/gtk/gio_desktop.h"
#include "platform/gtk/glib_ptr.h"
#include "platform/shell.h"

namespace tessaloom::platform::gtk {

class GtkShell;

// Wraps one WebKitWebView, whose widget belongs to the window's widget tree rather than to this
// object.
class GtkHostWebview final : public Webview {
 public:
  GtkHostWebview(std::string label, std::string window_label, WebKitWebContext* context,
                 const WebviewContent& content, const WindowSetup& setup);
  ~GtkHostWebview() override;

  const std::string& label() const override { return label_; }
  std::string url() const override;
  void navigate(const std::string& url) override;
  void evaluate_script(const std::string& source, const std::string& world,
                       ScriptResultHandler done) override;
  void set_load_observer(LoadObserver observer) override { observer_ = std::move(observer); }
  void toggle_devtools() override;

  GtkWidget* widget() const { return GTK_WIDGET(view_); }
  WebKitWebView* view() const { return view_; }
  // Lets the window drop the raw view pointer before the widget it points to is destroyed.
  void forget_view();  // the widget is being destroyed

 private:
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean on_load_failed(WebKitWebView* view, WebKitLoadEvent event, const char* uri,
                                 GError* error, gpointer self);
  static void on_inspector_closed(WebKitWebInspector* inspector, gpointer self);

  std::string label_;
  // Declared before content_, so it is constructed first and can be handed to the ContentManager
  // the constructor builds.
  std::shared_ptr<MessageOrigin> message_origin_;
  ContentManager content_;
  // Not a reference-holding pointer, so it is only valid while the widget is alive.
  WebKitWebView* view_;  // owned by the window's widget tree
  LoadObserver observer_;
  bool devtools_enabled_ = false;  // developer extras are switched on at the first toggle
  bool devtools_open_ = false;
};

// A GTK toplevel holding one webview, with optional page-built menu bar, accelerators and context
// menu.
class GtkHostWindow final : public Window {
 public:
  GtkHostWindow(GtkShell& shell, WindowSetup setup, const WebviewContent& content,
                std::string origin, WebKitWebContext* context, const MenuBar& menu);
  ~GtkHostWindow() override;

  const std::string& label() const override { return setup_.label; }
  const std::string& origin() const override { return origin_; }
  std::string title() const override;
  Size inner_size() const override;
  Position inner_position() const override;
  Rect outer_bounds() const override;
  double scale_factor() const override;
  std::optional<Theme> theme() const override;
  WindowState state() const override;
  bool is_visible() const override;
  void show() override;
  void focus() override;
  void toggle_maximize() override;
  void close() override;
  Webview& webview() override { return webview_; }

  GtkHostWebview& host_webview() { return webview_; }
  // True once the GTK window has been destroyed and window_ cleared, while the wrapper may still
  // be in the shell's list.
  bool is_destroyed() const { return window_ == nullptr; }
  // Carries out a standard menu action for this window.
  void perform(const MenuItem& item);
  void iconify();

  // Page-built menus (gtk_window_menu.cpp).
  void show_menu_bar(const MenuBar& bar);
  bool has_own_menu_bar() const { return own_menu_bar_; }
  void set_own_menu_bar(bool own) { own_menu_bar_ = own; }
  void popup(const std::vector<MenuItem>& items, std::optional<Position> at);
  bool activate_menu_path(const std::vector<std::string>& path);

 private:
  static void on_destroy(GtkWidget* widget, gpointer self);
  static gboolean on_window_state(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean on_scroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  void apply_settings();
  void zoom_by(double step);
  void show_about(const AboutInfo& about);

  GtkShell& shell_;
  WindowSetup setup_;
  std::string origin_;
  // Null after destruction, which is what is_destroyed reports.
  GtkWidget* window_;  // owned by GTK's toplevel list until destroyed
  GObjectPtr<GtkAccelGroup> accelerators_;
  // Declared after window_ and accelerators_, so it is constructed after them and destroyed before
  // them.
  GtkHostWebview webview_;
  bool fullscreen_ = false;
  // Page-built menus.
  GtkWidget* box_ = nullptr;       // holds the bar and the webview
  GtkWidget* menu_bar_ = nullptr;  // owned by box_
  // Destroys the menu widget and then drops the extra reference popup_ holds on it.
  struct DestroyWidget {
    void operator()(GtkWidget* widget) const {
      gtk_widget_destroy(widget);
      g_object_unref(widget);
    }
  };
  // Replacing it destroys the previous context menu.
  std::unique_ptr<GtkWidget, DestroyWidget> popup_;  // the last context menu
  bool own_menu_bar_ = false;
};

// The GTK implementation of Shell: one event loop, its windows and the WebKit contexts they load
// into.
class GtkShell final : public Shell {
 public:
  GtkShell(ShellOptions options, GObjectPtr<WebKitWebContext> context);
  ~GtkShell() override;

  void register_uri_scheme(const std::string& scheme, SchemeHandler handler) override;
  void set_menu_bar(MenuBar menu) override;
  void set_menu_handler(MenuHandler handler) override { menu_handler_ = std::move(handler); }
  Result<void> run(ReadyHandler on_ready) override;
  void quit() override;
  void post(std::function<void()> task) override;
  Result<Window*> create_window(WindowSetup setup, WebviewContent content) override;
  Window* find_window(std::string_view label) override;
  std::vector<std::string> window_labels() const override;
  Desktop& desktop() override { return desktop_; }
  // Page-built menus (gtk_window_menu.cpp).
  bool set_window_menu_bar(std::string_view label, std::optional<MenuBar> menu) override;
  bool popup_menu(std::string_view label, std::vector<MenuItem> items,
                  std::optional<Position> at) override;
  // Exposes the private lookup, which skips destroyed windows, to the menu code.
  GtkHostWindow* host_window_for_menus(std::string_view label) { return host_window(label); }
  std::vector<Monitor> monitors() const override;
  std::optional<Position> cursor_position() const override;

  // For the windows: menu activations, application-wide actions and closing.
  void activate_menu_item(const std::string& window_label, const MenuItem& item);
  // Called from the window's destroy handling; erasure waits for the next loop turn.
  void window_destroyed(const GtkHostWindow* window);
  static Result<void> configure_context(WebKitWebContext* context, const ShellOptions& options);

 private:
  // Heap-held per scheme; WebKit keeps its address as the callback data.
  struct SchemeBinding {
    GtkShell* shell;
    std::string scheme;
    SchemeHandler handler;
  };
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer binding);
  void register_scheme_on(WebKitWebContext* context, SchemeBinding& binding);
  // Made at first use for incognito windows, with the same certificates and schemes as the
  // persistent context.
  Result<WebKitWebContext*> ephemeral_context();
  GtkHostWindow* host_window(std::string_view label);
  GtkHostWindow* window_of(WebKitWebView* view);

  ShellOptions options_;
  // Declared after options_, so its constructor can read the already moved-in options.
  GioDesktop desktop_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitWebContext> ephemeral_context_;
  // The unique_ptr keeps each binding's address stable across map inserts and handler replacement.
  std::map<std::string, std::unique_ptr<SchemeBinding>> schemes_;
  MenuBar menu_bar_;
  MenuHandler menu_handler_;
  // Entries own their windows; destroyed ones linger until window_destroyed's task erases them.
  std::vector<std::unique_ptr<GtkHostWindow>> windows_;
  bool running_ = false;
  // Records a quit() made while no loop runs, so the next run() returns at once.
  bool quit_requested_ = false;
  // Tasks posted by this shell run only while it exists.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace tessaloom::platform::gtk
