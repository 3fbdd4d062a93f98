#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/result.h"
#include "platform/scheme.h"
#include "platform/webview_content.h"

// The window shell: windows, their webviews, the menu bar and the main thread's event loop.
// Backends live beside this header (gtk/, headless/); nothing outside platform/ sees their
// toolkit types. Every call except Shell::post is made on the main thread.
namespace tessaloom::platform {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Position {
  int x = 0;
  int y = 0;
  bool operator==(const Position&) const = default;
};

// Geometry below is in logical pixels (the toolkit's own unit); physical pixels are logical
// pixels times the scale factor of the window or monitor they belong to.
struct Rect {
  Position position;
  Size size;
  bool operator==(const Rect&) const = default;
};

struct Monitor {
  std::optional<std::string> name;  // none: the system gives the monitor no name
  Rect bounds;                      // on the virtual screen
  Rect work_area;                   // bounds less panels and docks
  double scale_factor = 1;
  bool primary = false;
};

enum class Theme { Light, Dark };

// What a window is at the moment. Where the toolkit keeps no state (maximizable,
// minimizable on some backends), the window's settings answer.
struct WindowState {
  bool maximized = false;
  bool minimized = false;
  bool fullscreen = false;
  bool focused = false;
  bool decorated = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool enabled = true;
  bool always_on_top = false;
};

struct WindowSetup {
  std::string label;
  std::string webview_label;  // empty: the window's label
  std::string title;
  std::string url;                   // absolute URL the webview navigates to once created
  Size inner_size{800, 600};         // logical pixels
  std::optional<Position> position;  // none: placed by the system
  bool center = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool visible = true;
  bool focus = true;
  bool focusable = true;
  bool decorations = true;
  bool fullscreen = false;
  bool maximized = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool drag_drop_enabled = true;
  bool zoom_hotkeys_enabled = false;      // Ctrl with "-", "=", "+", "0" or the scroll wheel
  bool incognito = false;                 // true: website data is not kept
  std::optional<std::string> user_agent;  // none: the webview's default
};

struct LoadEvent {
  enum class Kind { Started, Finished, Failed };
  Kind kind = Kind::Started;
  std::string url;
  std::string error;  // for Failed
};

using LoadObserver = std::function<void(const LoadEvent&)>;
// The script's completion value as JSON text, or the exception's message.
using ScriptResultHandler = std::function<void(Result<std::string>)>;

class Webview {
 public:
  virtual ~Webview() = default;
  virtual const std::string& label() const = 0;
  virtual std::string url() const = 0;
  virtual void navigate(const std::string& url) = 0;
  // Runs `source` in the page (in `world`, empty: the page's world) and reports its value.
  virtual void evaluate_script(const std::string& source, const std::string& world,
                               ScriptResultHandler done) = 0;
  virtual void set_load_observer(LoadObserver observer) = 0;
  // Opens the engine's developer tools for this webview, or closes them when open.
  virtual void toggle_devtools() = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;
  // Scheme, host and port of the URL the window was created with.
  virtual const std::string& origin() const = 0;
  virtual std::string title() const = 0;
  // The page's area (below the window's menu bar) and the whole window with its frame, in
  // logical pixels; positions are on the virtual screen.
  virtual Size inner_size() const = 0;
  virtual Position inner_position() const = 0;
  virtual Rect outer_bounds() const = 0;
  virtual double scale_factor() const = 0;
  // The toolkit's light or dark preference; none when it cannot tell.
  virtual std::optional<Theme> theme() const = 0;
  virtual WindowState state() const = 0;
  virtual bool is_visible() const = 0;
  virtual void show() = 0;
  virtual void focus() = 0;
  // Maximizes the window, or restores it when maximized; nothing for a window made not
  // maximizable.
  virtual void toggle_maximize() = 0;
  virtual void close() = 0;
  virtual Webview& webview() = 0;
};

// Called once when the event loop is ready; an error ends the loop and Shell::run returns it.
using ReadyHandler = std::function<Result<void>()>;

class Shell {
 public:
  virtual ~Shell() = default;

  // Every webview created afterwards sends requests for `scheme` ("app") to `handler`.
  virtual void register_uri_scheme(const std::string& scheme, SchemeHandler handler) = 0;
  virtual void set_menu_bar(MenuBar menu) = 0;
  virtual void set_menu_handler(MenuHandler handler) = 0;

  // Runs the event loop on the calling (main) thread until quit() or the last window closes.
  virtual Result<void> run(ReadyHandler on_ready) = 0;
  virtual void quit() = 0;
  // Queues `task` to run on the main thread; safe from any thread, also before run().
  virtual void post(std::function<void()> task) = 0;

  // Creates a window with a webview filling it, which gets `content` and then navigates to
  // setup.url. Fails if a label is invalid or already used by a window or a webview.
  virtual Result<Window*> create_window(WindowSetup setup, WebviewContent content) = 0;
  // Valid until the window closes; look windows up again rather than keeping the pointer.
  virtual Window* find_window(std::string_view label) = 0;
  virtual std::vector<std::string> window_labels() const = 0;

  // Launching and notifications; callable from any thread.
  virtual Desktop& desktop() = 0;

  // --- Page-built menus (main thread) ---
  // Gives the window `label` its own menu bar; nullopt returns it to the application's bar
  // (set_menu_bar, which changes every window without a bar of its own). False when there
  // is no such window.
  virtual bool set_window_menu_bar(std::string_view label, std::optional<MenuBar> menu) = 0;
  // Shows `items` as a context menu over the window's page, at `at` (logical pixels from the
  // page's top left) or at the pointer. False when there is no such window.
  virtual bool popup_menu(std::string_view label, std::vector<MenuItem> items,
                          std::optional<Position> at) = 0;
  // --- end of page-built menus ---

  // Screens and the pointer, in logical pixels of the virtual screen.
  virtual std::vector<Monitor> monitors() const = 0;
  // None when the system has no pointer.
  virtual std::optional<Position> cursor_position() const = 0;
};

// A PEM certificate trusted for exactly one host name (development TLS).
struct TrustedCertificate {
  std::string host;
  std::string pem;
};

// What a backend needs before its event loop exists.
struct ShellOptions {
  std::string application_id;  // "com.tessaloom.org"; names the website data directory
  std::string application_name;
  // Nothing else changes how certificates are checked.
  std::vector<TrustedCertificate> trusted_certificates;
};

}  // namespace tessaloom::platform
