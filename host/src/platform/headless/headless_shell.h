#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"

// An in-process window shell for unit tests: it keeps windows, webviews, scripts, the menu
// and scheme answers as plain data, and runs posted tasks on the thread that calls run().
namespace tessaloom::platform::headless {

class HeadlessShell;

// The one monitor of the headless shell, in logical pixels.
inline constexpr Rect kHeadlessScreen{{0, 0}, {1920, 1080}};
inline constexpr int kHeadlessPanelHeight = 40;

// Records what would have been launched or shown; a test may make either fail.
class RecordingDesktop final : public Desktop {
 public:
  Result<void> launch(const std::vector<std::string>& argv) override;
  Result<void> notify(const DesktopNotification& notification) override;

  std::vector<std::vector<std::string>> launches() const;
  std::vector<DesktopNotification> notifications() const;
  void fail_launches_with(std::string message);
  void fail_notifications_with(std::string message);

 private:
  mutable std::mutex mutex_;
  std::vector<std::vector<std::string>> launches_;
  std::vector<DesktopNotification> notifications_;
  std::optional<std::string> launch_failure_;
  std::optional<std::string> notify_failure_;
};

class HeadlessWebview final : public Webview {
 public:
  HeadlessWebview(HeadlessShell& shell, std::string label, std::string window_label,
                  std::string window_origin, WebviewContent content);

  const std::string& label() const override { return label_; }
  std::string url() const override { return url_; }
  void navigate(const std::string& url) override;
  void evaluate_script(const std::string& source, const std::string& world,
                       ScriptResultHandler done) override;
  void set_load_observer(LoadObserver observer) override { observer_ = std::move(observer); }
  void toggle_devtools() override { devtools_open_ = !devtools_open_; }

  // What a test inspects or drives.
  const WebviewContent& content() const { return content_; }
  bool devtools_open() const { return devtools_open_; }
  const std::vector<std::string>& navigations() const { return navigations_; }
  // The answer to the last navigation, when its scheme has a handler.
  const std::optional<SchemeResponse>& document() const { return document_; }
  // A request the page makes, answered by the scheme's handler; nullopt without one.
  std::optional<SchemeResponse> fetch(const std::string& url, const std::string& method = "GET",
                                      std::vector<Header> headers = {});
  // The page posts `body_json` to the channel `name` in `world`; the reply arrives later
  // through `done`, possibly from another thread.
  Result<void> post_message(const std::string& name, const std::string& world,
                            std::string body_json, MessageReply::Sink done);
  // Answers evaluate_script; without one, scripts fail with a message.
  void set_script_evaluator(std::function<Result<std::string>(const std::string&)> evaluator) {
    evaluator_ = std::move(evaluator);
  }

 private:
  HeadlessShell& shell_;
  std::string label_;
  std::string window_label_;
  std::string window_origin_;
  WebviewContent content_;
  std::string url_;
  std::vector<std::string> navigations_;
  std::optional<SchemeResponse> document_;
  LoadObserver observer_;
  std::function<Result<std::string>(const std::string&)> evaluator_;
  bool devtools_open_ = false;
};

class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(HeadlessShell& shell, WindowSetup setup, WebviewContent content,
                 std::string origin);

  const std::string& label() const override { return setup_.label; }
  const std::string& origin() const override { return origin_; }
  std::string title() const override { return setup_.title; }
  // Frameless: the outer bounds are the inner ones, at the set-up position or the origin.
  Size inner_size() const override { return setup_.inner_size; }
  Position inner_position() const override { return setup_.position.value_or(Position{}); }
  Rect outer_bounds() const override { return {inner_position(), inner_size()}; }
  double scale_factor() const override;
  std::optional<Theme> theme() const override;
  WindowState state() const override;
  bool is_visible() const override { return visible_; }
  void show() override { visible_ = true; }
  void focus() override;
  void toggle_maximize() override;
  void close() override;
  Webview& webview() override { return webview_; }

  const WindowSetup& setup() const { return setup_; }
  HeadlessWebview& headless_webview() { return webview_; }

 private:
  HeadlessShell& shell_;
  WindowSetup setup_;
  std::string origin_;
  bool visible_;
  bool maximized_;
  HeadlessWebview webview_;
};

class HeadlessShell final : public Shell {
 public:
  explicit HeadlessShell(ShellOptions options = {});
  ~HeadlessShell() override;

  void register_uri_scheme(const std::string& scheme, SchemeHandler handler) override;
  void set_menu_bar(MenuBar menu) override { menu_bar_ = std::move(menu); }
  void set_menu_handler(MenuHandler handler) override { menu_handler_ = std::move(handler); }
  Result<void> run(ReadyHandler on_ready) override;
  void quit() override;
  void post(std::function<void()> task) override;
  Result<Window*> create_window(WindowSetup setup, WebviewContent content) override;
  Window* find_window(std::string_view label) override;
  std::vector<std::string> window_labels() const override;
  RecordingDesktop& desktop() override { return desktop_; }
  // One monitor, kHeadlessScreen at the set scale factor, with a panel along the bottom.
  std::vector<Monitor> monitors() const override;
  std::optional<Position> cursor_position() const override { return cursor_; }

  // --- Page-built menus ---
  bool set_window_menu_bar(std::string_view label, std::optional<MenuBar> menu) override;
  bool popup_menu(std::string_view label, std::vector<MenuItem> items,
                  std::optional<Position> at) override;
  struct Popup {
    std::string window;
    std::vector<MenuItem> items;
    std::optional<Position> at;
  };
  const MenuBar* window_menu_bar(std::string_view label) const;
  const std::vector<Popup>& popups() const { return popups_; }
  // As activate_menu_item, in the bar of window `label` (its own, else the application's);
  // items in submenus are found too.
  bool activate_window_menu_item(const std::string& label, const std::string& menu,
                                 const std::string& text);
  // --- end of page-built menus ---

  // What a test inspects or drives.
  const ShellOptions& options() const { return options_; }
  const std::optional<MenuBar>& menu_bar() const { return menu_bar_; }
  // Where each menu item would show, for instance the About panel's name and version.
  const std::optional<AboutInfo>& about_shown() const { return about_shown_; }
  const std::vector<MenuAction>& performed_actions() const { return performed_; }
  // Activates the item with `text` in the menu titled `menu`, as a click would: the
  // activation reaches the event loop as a task. False if there is no such enabled item.
  bool activate_menu_item(const std::string& menu, const std::string& text);
  HeadlessWindow* window(std::string_view label);
  std::optional<std::string> focused_window() const { return focused_; }
  const SchemeHandler* scheme_handler(const std::string& scheme) const;
  bool is_running() const { return running_; }
  // Keep run() waiting for posted tasks instead of returning once none is queued.
  void set_return_when_idle(bool value) { return_when_idle_ = value; }
  // Runs the tasks queued so far (outside run()).
  void run_pending();
  // The screen as a test wants it: scale factor of the monitor and its windows, the
  // desktop's theme (none: unknown), the pointer (none: no pointer).
  void set_scale_factor(double scale) { scale_factor_ = scale; }
  double scale_factor() const { return scale_factor_; }
  void set_theme(std::optional<Theme> theme) { theme_ = theme; }
  std::optional<Theme> theme() const { return theme_; }
  void set_cursor_position(std::optional<Position> position) { cursor_ = position; }

 private:
  friend class HeadlessWindow;
  void remove_window(const std::string& label);
  void set_focused(const std::string& label) { focused_ = label; }
  void perform(const MenuItem& item, const std::string& window_label);
  bool activate_in(const MenuBar& bar, const std::string& window_label, const std::string& menu,
                   const std::string& text);
  std::optional<std::function<void()>> next_task(bool wait);

  ShellOptions options_;
  RecordingDesktop desktop_;
  std::map<std::string, SchemeHandler> schemes_;
  std::optional<MenuBar> menu_bar_;
  MenuHandler menu_handler_;
  std::optional<AboutInfo> about_shown_;
  std::vector<MenuAction> performed_;
  std::map<std::string, MenuBar, std::less<>> window_menu_bars_;
  std::vector<Popup> popups_;
  std::vector<std::unique_ptr<HeadlessWindow>> windows_;
  std::optional<std::string> focused_;
  bool running_ = false;
  bool return_when_idle_ = true;
  double scale_factor_ = 1;
  std::optional<Theme> theme_;
  std::optional<Position> cursor_ = Position{};

  std::mutex queue_mutex_;
  std::condition_variable queue_changed_;
  std::deque<std::function<void()>> queue_;
  bool quit_requested_ = false;
};

}  // namespace tessaloom::platform::headless
