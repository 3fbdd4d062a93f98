/*
 * Implements the in-process test shell. RecordingDesktop logs launches and notifications under a
 * mutex. HeadlessWebview answers navigations and fetches through the shell's registered scheme
 * handlers and its content's message channels. HeadlessWindow keeps its state as fields seeded
 * from its WindowSetup. HeadlessShell owns the windows and a mutex-guarded task queue: run() calls
 * the ready handler, then drains the queue on the calling thread. Window removal and menu
 * activations are posted to that queue rather than done at once, so a test sees them only after
 * run() or run_pending().
 */
#include "platform/headless/headless_shell.h"

#include <algorithm>

#include "platform/labels.h"
#include "platform/origin.h"

namespace tessaloom::platform::headless {

// Once fail_launches_with has set a message, every later launch fails with it and is not recorded.
Result<void> RecordingDesktop::launch(const std::vector<std::string>& argv) {
  std::lock_guard lock(mutex_);
  if (launch_failure_) return fail(*launch_failure_);
  launches_.push_back(argv);
  return {};
}

Result<void> RecordingDesktop::notify(const DesktopNotification& notification) {
  std::lock_guard lock(mutex_);
  if (notify_failure_) return fail(*notify_failure_);
  notifications_.push_back(notification);
  return {};
}

// Returns a copy made under the lock, so a test can read it while another thread is still
// recording.
std::vector<std::vector<std::string>> RecordingDesktop::launches() const {
  std::lock_guard lock(mutex_);
  return launches_;
}

std::vector<DesktopNotification> RecordingDesktop::notifications() const {
  std::lock_guard lock(mutex_);
  return notifications_;
}

void RecordingDesktop::fail_launches_with(std::string message) {
  std::lock_guard lock(mutex_);
  launch_failure_ = std::move(message);
}

void RecordingDesktop::fail_notifications_with(std::string message) {
  std::lock_guard lock(mutex_);
  notify_failure_ = std::move(message);
}

HeadlessWebview::HeadlessWebview(HeadlessShell& shell, std::string label, std::string window_label,
                                 std::string window_origin, WebviewContent content)
    : shell_(shell),
      label_(std::move(label)),
      window_label_(std::move(window_label)),
      window_origin_(std::move(window_origin)),
      content_(std::move(content)) {}

// The observer sees Started before the fetch and Finished after it, both with the requested url;
// Finished is sent even when no handler exists and document_ becomes nullopt.
void HeadlessWebview::navigate(const std::string& url) {
  url_ = url;
  navigations_.push_back(url);
  if (observer_) observer_({LoadEvent::Kind::Started, url, {}});
  document_ = fetch(url);
  if (observer_) observer_({LoadEvent::Kind::Finished, url, {}});
}

// The handler is looked up by url_scheme(url) in the shell on every call, so a scheme registered
// after the webview was created is still served; the request carries this webview's window origin
// and labels.
std::optional<SchemeResponse> HeadlessWebview::fetch(const std::string& url,
                                                     const std::string& method,
                                                     std::vector<Header> headers) {
  const SchemeHandler* handler = shell_.scheme_handler(url_scheme(url));
  if (!handler) return std::nullopt;
  return (*handler)(
      SchemeRequest{url, method, std::move(headers), window_origin_, window_label_, label_});
}

// The world argument is ignored; the result reaches done synchronously, before this returns.
void HeadlessWebview::evaluate_script(const std::string& source, const std::string&,
                                      ScriptResultHandler done) {
  if (!evaluator_) {
    done(fail("the headless webview runs no scripts"));
    return;
  }
  done(evaluator_(source));
}

// Uses the first channel matching both name and world; its handler gets the page's current url and
// a MessageReply wrapping done, which it may answer later.
Result<void> HeadlessWebview::post_message(const std::string& name, const std::string& world,
                                           std::string body_json, MessageReply::Sink done) {
  const auto& channels = content_.channels;
  const auto channel = std::find_if(channels.begin(), channels.end(), [&](const auto& c) {
    return c.name == name && c.world == world;
  });
  if (channel == channels.end()) {
    return fail("no message channel `" + name + "` in world `" + world + "`");
  }
  channel->handler(ScriptMessage{std::move(body_json), url_, window_label_, label_},
                   MessageReply(std::move(done)));
  return {};
}

// webview_ is built from setup_ and origin_, which works only because both are declared before it
// and so are already initialized; visible_ and maximized_ start from the setup and then change on
// their own.
HeadlessWindow::HeadlessWindow(HeadlessShell& shell, WindowSetup setup, WebviewContent content,
                               std::string origin)
    : shell_(shell),
      setup_(std::move(setup)),
      origin_(std::move(origin)),
      visible_(setup_.visible),
      maximized_(setup_.maximized),
      webview_(shell, setup_.webview_label, setup_.label, origin_, std::move(content)) {}

// A window whose setup is not focusable never takes focus, even when create_window asks for it.
void HeadlessWindow::focus() {
  if (setup_.focusable) shell_.set_focused(setup_.label);
}

double HeadlessWindow::scale_factor() const { return shell_.scale_factor(); }

std::optional<Theme> HeadlessWindow::theme() const { return shell_.theme(); }

// focused is derived from the shell's focused label rather than stored; fullscreen and the flags
// come straight from the setup and are never changed here.
WindowState HeadlessWindow::state() const {
  WindowState state;
  state.maximized = maximized_;
  state.fullscreen = setup_.fullscreen;
  state.focused = shell_.focused_window() == setup_.label;
  state.decorated = setup_.decorations;
  state.resizable = setup_.resizable;
  state.maximizable = setup_.maximizable;
  state.minimizable = setup_.minimizable;
  state.closable = setup_.closable;
  state.always_on_top = setup_.always_on_top;
  return state;
}

// A window that is not maximizable but starts maximized can be restored once, and is never
// maximized again.
void HeadlessWindow::toggle_maximize() {
  if (setup_.maximizable || maximized_) maximized_ = !maximized_;
}

void HeadlessWindow::close() { shell_.remove_window(setup_.label); }

HeadlessShell::HeadlessShell(ShellOptions options) : options_(std::move(options)) {}

HeadlessShell::~HeadlessShell() = default;

// Example: the 1920x1080 screen less a 40-pixel panel gives a 1920x1040 work area at the same
// origin.
std::vector<Monitor> HeadlessShell::monitors() const {
  Rect work_area = kHeadlessScreen;
  work_area.size.height -= kHeadlessPanelHeight;
  return {Monitor{"Headless", kHeadlessScreen, work_area, scale_factor_, true}};
}

void HeadlessShell::register_uri_scheme(const std::string& scheme, SchemeHandler handler) {
  schemes_[scheme] = std::move(handler);
}

const SchemeHandler* HeadlessShell::scheme_handler(const std::string& scheme) const {
  const auto found = schemes_.find(scheme);
  return found == schemes_.end() ? nullptr : &found->second;
}

// A second call while running fails at once. quit_requested_ is cleared so a quit left over from
// an earlier run does not end this one; if on_ready fails, the loop is never entered and its error
// is returned.
Result<void> HeadlessShell::run(ReadyHandler on_ready) {
  if (running_) return fail("the event loop is already running");
  running_ = true;
  {
    std::lock_guard lock(queue_mutex_);
    quit_requested_ = false;
  }
  Result<void> ready = on_ready ? on_ready() : Result<void>{};
  if (!ready) {
    running_ = false;
    return ready;
  }
  while (auto task = next_task(!return_when_idle_)) (*task)();
  running_ = false;
  return {};
}

// With wait true, this blocks until a task arrives or a quit is requested. A pending quit wins
// over queued tasks, which then stay in the queue.
std::optional<std::function<void()>> HeadlessShell::next_task(bool wait) {
  std::unique_lock lock(queue_mutex_);
  if (wait) queue_changed_.wait(lock, [this] { return quit_requested_ || !queue_.empty(); });
  if (quit_requested_ || queue_.empty()) return std::nullopt;
  auto task = std::move(queue_.front());
  queue_.pop_front();
  return task;
}

// Never waits: it stops at the first empty queue or pending quit, and runs tasks that the running
// tasks post themselves.
void HeadlessShell::run_pending() {
  while (auto task = next_task(false)) (*task)();
}

// Only sets the flag and wakes a waiting run(); that run returns after its current task, leaving
// any other tasks queued.
void HeadlessShell::quit() {
  std::lock_guard lock(queue_mutex_);
  quit_requested_ = true;
  queue_changed_.notify_all();
}

void HeadlessShell::post(std::function<void()> task) {
  std::lock_guard lock(queue_mutex_);
  queue_.push_back(std::move(task));
  queue_changed_.notify_all();
}

// An empty webview label defaults to the window label; on any invalid or duplicate label nothing
// is created. The new window is focused only if its setup asks for focus and it is visible. Its
// webview navigates synchronously to the setup url before the pointer is returned.
Result<Window*> HeadlessShell::create_window(WindowSetup setup, WebviewContent content) {
  if (setup.webview_label.empty()) setup.webview_label = setup.label;
  std::vector<std::string> webview_labels;
  for (const auto& window : windows_) webview_labels.push_back(window->webview().label());
  if (auto checked =
          check_new_labels(setup.label, setup.webview_label, window_labels(), webview_labels);
      !checked) {
    return checked.error();
  }
  const std::string origin = window_origin(setup.url);
  auto& window = windows_.emplace_back(
      std::make_unique<HeadlessWindow>(*this, std::move(setup), std::move(content), origin));
  if (window->setup().focus && window->setup().visible) window->focus();
  window->webview().navigate(window->setup().url);
  return window.get();
}

// Linear search; a label of a window whose removal is still queued is still found.
HeadlessWindow* HeadlessShell::window(std::string_view label) {
  const auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [label](const auto& window) { return window->label() == label; });
  return found == windows_.end() ? nullptr : found->get();
}

Window* HeadlessShell::find_window(std::string_view label) { return window(label); }

std::vector<std::string> HeadlessShell::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& window : windows_) labels.push_back(window->label());
  return labels;
}

void HeadlessShell::remove_window(const std::string& label) {
  // Destroying the window from inside its own close() would pull the object out from under
  // the caller; let the event loop do it, as a real shell does.
  post([this, label] {
    std::erase_if(windows_, [&](const auto& window) { return window->label() == label; });
    window_menu_bars_.erase(label);
    if (focused_ == label) focused_.reset();
    // Closing the last window while run() is active quits the loop; outside run() nothing else
    // happens.
    if (windows_.empty() && running_) quit();
  });
}

namespace {

// Searches depth-first, so a submenu's items come before later items at its level; a submenu's own
// text is never matched, and separators and disabled items are skipped.
const MenuItem* find_enabled(const std::vector<MenuItem>& items, const std::string& text) {
  for (const auto& item : items) {
    if (item.action == MenuAction::Submenu) {
      if (const MenuItem* found = find_enabled(item.items, text)) return found;
      continue;
    }
    if (item.text == text && item.enabled && item.action != MenuAction::Separator) return &item;
  }
  return nullptr;
}

}  // namespace

// Uses only the application bar, on behalf of the focused window, or an empty label when no window
// has focus.
bool HeadlessShell::activate_menu_item(const std::string& menu, const std::string& text) {
  return menu_bar_ && activate_in(*menu_bar_, focused_.value_or(""), menu, text);
}

bool HeadlessShell::activate_window_menu_item(const std::string& label, const std::string& menu,
                                              const std::string& text) {
  const MenuBar* bar = window_menu_bar(label);
  // A window without its own bar falls back to the application bar.
  if (!bar && menu_bar_) bar = &*menu_bar_;
  return bar && activate_in(*bar, label, menu, text);
}

// Menus sharing a title are tried in order. The first enabled match is copied into the posted
// task, so later bar changes do not affect it, and perform runs only when the queue is drained.
bool HeadlessShell::activate_in(const MenuBar& bar, const std::string& window_label,
                                const std::string& menu, const std::string& text) {
  for (const auto& each : bar.menus) {
    if (each.title != menu) continue;
    if (const MenuItem* item = find_enabled(each.items, text)) {
      post([this, item = *item, window_label] { perform(item, window_label); });
      return true;
    }
  }
  return false;
}

// Passing nullopt removes the window's own bar, so activation falls back to the application bar;
// false only when no such window exists.
bool HeadlessShell::set_window_menu_bar(std::string_view label, std::optional<MenuBar> menu) {
  if (!window(label)) return false;
  if (menu) {
    window_menu_bars_.insert_or_assign(std::string(label), std::move(*menu));
  } else if (const auto found = window_menu_bars_.find(label); found != window_menu_bars_.end()) {
    window_menu_bars_.erase(found);
  }
  return true;
}

// Popups are only recorded for a test to inspect; nothing here shows or activates them.
bool HeadlessShell::popup_menu(std::string_view label, std::vector<MenuItem> items,
                               std::optional<Position> at) {
  if (!window(label)) return false;
  popups_.push_back({std::string(label), std::move(items), at});
  return true;
}

const MenuBar* HeadlessShell::window_menu_bar(std::string_view label) const {
  const auto found = window_menu_bars_.find(label);
  return found == window_menu_bars_.end() ? nullptr : &found->second;
}

// Records every action, including those with no effect here. Custom reaches the menu handler with
// the label given at activation, but CloseWindow closes whichever window is focused when this
// runs, through another posted removal.
void HeadlessShell::perform(const MenuItem& item, const std::string& window_label) {
  performed_.push_back(item.action);
  switch (item.action) {
    case MenuAction::Custom:
      if (menu_handler_) menu_handler_(MenuEvent{item.id, window_label});
      break;
    case MenuAction::About:
      about_shown_ = item.about;
      break;
    case MenuAction::Quit:
      quit();
      break;
    case MenuAction::CloseWindow:
      if (focused_) {
        if (auto* focused = window(*focused_)) focused->close();
      }
      break;
    default:
      break;
  }
}

}  // namespace tessaloom::platform::headless
