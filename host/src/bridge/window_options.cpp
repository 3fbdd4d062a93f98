/*
 * Turns the page's "options" object into a WindowSetup for a new window. Reader looks up keys,
 * treats null like absence, and words every type or range failure as a reason for the options
 * argument. read_window_options applies each present key over the given defaults in a fixed order
 * and stops at the first failure. created_window_defaults derives those defaults from the main
 * window, and resolve_window_url points scheme-less URLs into the app origin.
 */
#include "bridge/window_options.h"

#include <cmath>
#include <optional>

#include "platform/labels.h"
#include "platform/origin.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

// The packaged web client's origin (the app scheme).
constexpr std::string_view kAppOrigin = "app://localhost";

// Keeps pixel values far from int overflow.
constexpr double kMaxExtent = 100000;

// Returned as a bare error, not worded as an options reason like the other failures.
constexpr std::string_view kLabelRule =
    "Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`.";

// Reads the settings of one options object; every failure is a reason for the `options`
// argument.
class Reader {
 public:
  Reader(const Arguments& args, const json& options) : args_(args), options_(options) {}

  // A key set to null counts as missing, so the default value stays.
  const json* find(std::string_view key) const {
    const auto found = options_.find(key);
    return found == options_.end() || found->is_null() ? nullptr : &*found;
  }

  Result<void> flag(std::string_view key, bool& out) const {
    const json* value = find(key);
    if (!value) return {};
    if (!value->is_boolean()) return wrong(key, "must be true or false");
    out = value->get<bool>();
    return {};
  }

  Result<std::optional<std::string>> text(std::string_view key) const {
    const json* value = find(key);
    if (!value) return std::optional<std::string>();
    if (!value->is_string()) return wrong(key, "must be a text");
    return std::optional<std::string>(value->get<std::string>());
  }

  Result<std::optional<int>> number(std::string_view key, double low, double high) const {
    const json* value = find(key);
    if (!value) return std::optional<int>();
    // A non-number becomes NaN and fails the same check as an out-of-range number; the message
    // shows the bounds as integers.
    const double number = value->is_number() ? value->get<double>() : NAN;
    if (!std::isfinite(number) || number < low || number > high) {
      return wrong(key, "must be a number from " + std::to_string(static_cast<int>(low)) + " to " +
                            std::to_string(static_cast<int>(high)));
    }
    // The range check uses the unrounded value, so 0.6 fails a low of 1. Rounding is to nearest
    // with halves away from zero, so 799.5 becomes 800.
    return std::optional<int>(static_cast<int>(std::lround(number)));
  }

 private:
  Error wrong(std::string_view key, std::string_view rule) const {
    return args_.invalid("options", "`" + std::string(key) + "` " + std::string(rule));
  }

  const Arguments& args_;
  const json& options_;
};

}  // namespace

platform::WindowSetup created_window_defaults(const platform::WindowSetup& main_window) {
  platform::WindowSetup setup = main_window;
  // The labels are cleared so each created window must take its label from its options. Title,
  // size and position get fixed values, and every other setting follows the main window.
  setup.label.clear();
  setup.webview_label.clear();
  setup.title = std::string(kPlaceholderTitle);
  setup.inner_size = {800, 600};
  setup.position.reset();
  return setup;
}

std::string resolve_window_url(std::string_view url) {
  if (!platform::url_scheme(url).empty()) return std::string(url);
  std::string resolved(kAppOrigin);
  if (!url.starts_with('/')) resolved += '/';
  resolved += url;
  return resolved;
}

Result<platform::WindowSetup> read_window_options(const Arguments& args,
                                                  platform::WindowSetup defaults) {
  const auto options = args.object("options");
  if (!options) return options.error();
  const Reader read(args, **options);
  platform::WindowSetup setup = std::move(defaults);

  const json* label = read.find("label");
  // The label is the one required key, and the webview label copies it below.
  if (!label) return args.invalid("options", "missing required key label");
  if (!label->is_string()) return args.invalid("options", "`label` must be a text");
  setup.label = label->get<std::string>();
  // The label is checked before any other key, so a bad label is reported even when later keys are
  // also wrong.
  if (!platform::is_valid_label(setup.label)) return fail(std::string(kLabelRule));
  setup.webview_label = setup.label;

  const auto url = read.text("url");
  if (!url) return url.error();
  if (*url) setup.url = resolve_window_url(**url);
  const auto title = read.text("title");
  if (!title) return title.error();
  if (*title) setup.title = **title;
  const auto user_agent = read.text("userAgent");
  if (!user_agent) return user_agent.error();
  if (*user_agent) setup.user_agent = **user_agent;

  const auto width = read.number("width", 1, kMaxExtent);
  if (!width) return width.error();
  if (*width) setup.inner_size.width = **width;
  const auto height = read.number("height", 1, kMaxExtent);
  if (!height) return height.error();
  if (*height) setup.inner_size.height = **height;
  const auto x = read.number("x", -kMaxExtent, kMaxExtent);
  if (!x) return x.error();
  const auto y = read.number("y", -kMaxExtent, kMaxExtent);
  if (!y) return y.error();
  // Either coordinate alone sets a position, with the other at 0: only x = 50 gives (50, 0). With
  // neither, the defaults' position stays.
  if (*x || *y) setup.position = platform::Position{x->value_or(0), y->value_or(0)};

  // Each flag key is bound to a WindowSetup member so one loop reads them all; a missing or null
  // key leaves the default.
  const std::pair<std::string_view, bool platform::WindowSetup::*> flags[] = {
      {"center", &platform::WindowSetup::center},
      {"resizable", &platform::WindowSetup::resizable},
      {"maximizable", &platform::WindowSetup::maximizable},
      {"minimizable", &platform::WindowSetup::minimizable},
      {"closable", &platform::WindowSetup::closable},
      {"visible", &platform::WindowSetup::visible},
      {"focus", &platform::WindowSetup::focus},
      {"focusable", &platform::WindowSetup::focusable},
      {"decorations", &platform::WindowSetup::decorations},
      {"fullscreen", &platform::WindowSetup::fullscreen},
      {"maximized", &platform::WindowSetup::maximized},
      {"alwaysOnTop", &platform::WindowSetup::always_on_top},
      {"skipTaskbar", &platform::WindowSetup::skip_taskbar},
      {"dragDropEnabled", &platform::WindowSetup::drag_drop_enabled},
      {"zoomHotkeysEnabled", &platform::WindowSetup::zoom_hotkeys_enabled},
      {"incognito", &platform::WindowSetup::incognito},
  };
  for (const auto& [key, member] : flags) {
    // The first non-boolean flag ends reading; flags already written to the local setup are
    // discarded with it.
    if (auto read_flag = read.flag(key, setup.*member); !read_flag) return read_flag.error();
  }
  // Every key the table and the steps above do not name is ignored.
  return setup;
}

}  // namespace tessaloom::bridge
