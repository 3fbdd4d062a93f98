/*
 * Registers the "window" query commands: each handler validates `label` on the calling thread,
 * hops to the main thread with on_main_thread, looks the window up in the shell and resolves with
 * the dump of a read function's JSON answer. The shell reports logical pixels, and each coordinate
 * is multiplied by a scale factor and rounded before it is sent. Monitors are picked in two ways.
 * monitor_holding picks the monitor with the largest overlap with the window's logical outer
 * bounds. monitor_at tests a physical point against each monitor's bounds scaled by that monitor's
 * own factor. monitor_from_point checks its coordinates before it hands over to the generic query.
 */
#include "bridge/window_queries.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "bridge/arguments.h"
#include "bridge/window_commands.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;
using platform::WindowState;

// Keeps pixel arguments far from int overflow.
constexpr double kMaxExtent = 1e6;

// std::lround rounds halves away from zero: 801 at scale 1.25 is 1001.25 and becomes 1001, and 3
// at 1.5 is 4.5 and becomes 5.
int physical(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

json size_json(platform::Size size, double scale) {
  return {{"width", physical(size.width, scale)}, {"height", physical(size.height, scale)}};
}

json position_json(platform::Position position, double scale) {
  return {{"x", physical(position.x, scale)}, {"y", physical(position.y, scale)}};
}

// Position and size are rounded separately, so the scaled right edge can differ by one from the
// scaled logical edge: x = 1, width = 1 at 1.5 gives 2 + 2 = 4, where round(2 * 1.5) is 3.
platform::Rect physical(const platform::Rect& rect, double scale) {
  return {{physical(rect.position.x, scale), physical(rect.position.y, scale)},
          {physical(rect.size.width, scale), physical(rect.size.height, scale)}};
}

// A missing monitor becomes JSON null, and a missing name becomes a null name. Every field is
// scaled by the monitor's own factor, never by a window's.
json monitor_json(const std::optional<platform::Monitor>& monitor) {
  if (!monitor) return nullptr;
  const double scale = monitor->scale_factor;
  return {{"name", monitor->name ? json(*monitor->name) : json(nullptr)},
          {"size", size_json(monitor->bounds.size, scale)},
          {"position", position_json(monitor->bounds.position, scale)},
          {"scaleFactor", scale},
          {"workArea",
           {{"position", position_json(monitor->work_area.position, scale)},
            {"size", size_json(monitor->work_area.size, scale)}}}};
}

// Intersection area, as a long long so that width times height cannot overflow int. Rectangles at
// (0,0) and (50,50), both 100 x 100, give 50 * 50 = 2500. Disjoint rectangles, or ones that only
// share an edge, give 0.
long long overlap(const platform::Rect& a, const platform::Rect& b) {
  const long long width = std::min(a.position.x + a.size.width, b.position.x + b.size.width) -
                          std::max(a.position.x, b.position.x);
  const long long height = std::min(a.position.y + a.size.height, b.position.y + b.size.height) -
                           std::max(a.position.y, b.position.y);
  return width > 0 && height > 0 ? width * height : 0;
}

// Half-open: the left and top edges are inside and the right and bottom edges are outside, so a
// point on a shared edge belongs to exactly one of two adjacent monitors.
bool contains(const platform::Rect& rect, platform::Position point) {
  return point.x >= rect.position.x && point.x < rect.position.x + rect.size.width &&
         point.y >= rect.position.y && point.y < rect.position.y + rect.size.height;
}

using Read = std::function<Result<json>(platform::Shell&, platform::Window&)>;

// A window query: runs `read` on the main thread with the window of `label`.
Handler window_query(platform::Shell& shell, Read read) {
  // `shell` is captured by reference, so it must outlive every handler built here.
  return [&shell, read = std::move(read)](Call call, Reply reply) {
    auto label = Arguments(call).text("label");
    if (!label) return reply.reject(label.error().message);
    // find_window and `read` both run inside the main-thread callback, so the window pointer is
    // never kept beyond it.
    on_main_thread(shell, std::move(reply),
                   [label = std::move(*label), read](platform::Shell& shell, Reply& reply) {
                     platform::Window* window = shell.find_window(label);
                     // A window closed between the call and the main-thread hop is also reported
                     // as kWindowNotFound.
                     if (!window) return reply.reject(kWindowNotFound);
                     auto answer = read(shell, *window);
                     if (!answer) return reply.reject(answer.error().message);
                     reply.resolve(answer->dump());
                   });
  };
}

// A query that needs only the window.
Handler window_query(platform::Shell& shell, json (*read)(platform::Window&)) {
  // Adapts a read that cannot fail and ignores the shell to the general form.
  return window_query(shell, [read](platform::Shell&, platform::Window& window) -> Result<json> {
    return read(window);
  });
}

// A missing or null key fails as missing. Strings and booleans become NaN and fail the same
// finiteness check as infinities. A magnitude above kMaxExtent is refused. A valid value rounds
// half away from zero: 10.5 gives 11 and -10.5 gives -11.
Result<int> coordinate(const Call& call, const char* key) {
  const auto found = call.args.find(key);
  if (found == call.args.end() || found->is_null()) {
    return Arguments(call).invalid(key, std::string("missing required key ") + key);
  }
  const double value = found->is_number() ? found->get<double>() : NAN;
  if (!std::isfinite(value) || std::abs(value) > kMaxExtent) {
    return Arguments(call).invalid(key, "expected a number of pixels");
  }
  return static_cast<int>(std::lround(value));
}

Handler monitor_from_point(platform::Shell& shell) {
  return [&shell](Call call, Reply reply) {
    // The label is checked first so that its error comes before any coordinate error. window_query
    // reads it again later.
    if (auto label = Arguments(call).text("label"); !label) {
      return reply.reject(label.error().message);
    }
    auto x = coordinate(call, "x");
    if (!x) return reply.reject(x.error().message);
    auto y = coordinate(call, "y");
    if (!y) return reply.reject(y.error().message);
    // Builds a one-off query and calls it at once. The window is looked up only to reject an
    // unknown label; the answer depends only on the point.
    window_query(shell,
                 [point = platform::Position{*x, *y}](platform::Shell& shell,
                                                      platform::Window&) -> Result<json> {
                   return monitor_json(monitor_at(shell.monitors(), point));
                 })(std::move(call), std::move(reply));
  };
}

}  // namespace

// The strict ">" keeps the earlier monitor on a tie. A window that overlaps no monitor, including
// one with zero area, gets none.
std::optional<platform::Monitor> monitor_holding(const std::vector<platform::Monitor>& monitors,
                                                 const platform::Rect& window) {
  std::optional<platform::Monitor> best;
  long long best_overlap = 0;
  for (const auto& monitor : monitors) {
    if (const long long area = overlap(monitor.bounds, window); area > best_overlap) {
      best = monitor;
      best_overlap = area;
    }
  }
  return best;
}

// The first monitor in list order whose scaled bounds contain the point wins.
std::optional<platform::Monitor> monitor_at(const std::vector<platform::Monitor>& monitors,
                                            platform::Position point) {
  const auto found = std::find_if(monitors.begin(), monitors.end(), [point](const auto& monitor) {
    return contains(physical(monitor.bounds, monitor.scale_factor), point);
  });
  return found == monitors.end() ? std::nullopt : std::optional(*found);
}

void add_window_queries(CommandTable& table, platform::Shell& shell) {
  table.add("window", "title",
            window_query(shell, [](platform::Window& window) { return json(window.title()); }));
  table.add("window", "scale_factor", window_query(shell, [](platform::Window& window) {
              return json(window.scale_factor());
            }));
  table.add("window", "inner_size", window_query(shell, [](platform::Window& window) {
              return size_json(window.inner_size(), window.scale_factor());
            }));
  table.add("window", "outer_size", window_query(shell, [](platform::Window& window) {
              return size_json(window.outer_bounds().size, window.scale_factor());
            }));
  table.add("window", "inner_position", window_query(shell, [](platform::Window& window) {
              return position_json(window.inner_position(), window.scale_factor());
            }));
  table.add("window", "outer_position", window_query(shell, [](platform::Window& window) {
              return position_json(window.outer_bounds().position, window.scale_factor());
            }));
  // A shell that reports no theme gives null rather than a guess.
  table.add("window", "theme", window_query(shell, [](platform::Window& window) {
              const auto theme = window.theme();
              if (!theme) return json(nullptr);
              return json(*theme == platform::Theme::Dark ? "dark" : "light");
            }));
  table.add("window", "is_visible", window_query(shell, [](platform::Window& window) {
              return json(window.is_visible());
            }));

  // Each row pairs a command name with a WindowState member pointer, so every boolean state query
  // shares one lambda. A new flag needs only a new row.
  const std::pair<const char*, bool WindowState::*> states[] = {
      {"is_maximized", &WindowState::maximized},
      {"is_minimized", &WindowState::minimized},
      {"is_fullscreen", &WindowState::fullscreen},
      {"is_focused", &WindowState::focused},
      {"is_decorated", &WindowState::decorated},
      {"is_resizable", &WindowState::resizable},
      {"is_maximizable", &WindowState::maximizable},
      {"is_minimizable", &WindowState::minimizable},
      {"is_closable", &WindowState::closable},
      {"is_enabled", &WindowState::enabled},
      {"is_always_on_top", &WindowState::always_on_top},
  };
  for (const auto& [name, member] : states) {
    table.add("window", name,
              window_query(shell, [member](platform::Shell&, platform::Window& window) {
                // state() is read afresh on each call, and only the chosen member is answered.
                return Result<json>(json(window.state().*member));
              }));
  }

  // This entry changes the window rather than reading it. It shares the query path and answers
  // null.
  table.add("window", "internal_toggle_maximize", window_query(shell, [](platform::Window& window) {
              window.toggle_maximize();
              return json(nullptr);
            }));

  table.add("window", "available_monitors",
            window_query(shell, [](platform::Shell& shell, platform::Window&) -> Result<json> {
              json list = json::array();
              // The list follows the order of shell.monitors().
              for (const auto& monitor : shell.monitors()) list.push_back(monitor_json(monitor));
              return list;
            }));
  table.add(
      "window", "primary_monitor",
      window_query(shell, [](platform::Shell& shell, platform::Window&) -> Result<json> {
        const auto monitors = shell.monitors();
        // The first monitor flagged primary is used. With none flagged the answer is null.
        const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                          [](const auto& monitor) { return monitor.primary; });
        return monitor_json(primary == monitors.end() ? std::nullopt : std::optional(*primary));
      }));
  table.add(
      "window", "current_monitor",
      window_query(shell, [](platform::Shell& shell, platform::Window& window) -> Result<json> {
        // outer_bounds() is in logical pixels, the same units as the monitor bounds that
        // monitor_holding compares it with.
        return monitor_json(monitor_holding(shell.monitors(), window.outer_bounds()));
      }));
  table.add("window", "monitor_from_point", monitor_from_point(shell));
  table.add(
      "window", "cursor_position",
      window_query(shell, [](platform::Shell& shell, platform::Window& window) -> Result<json> {
        const auto cursor = shell.cursor_position();
        // The pointer position is scaled by the window's factor, not by the factor of the monitor
        // under it.
        if (!cursor) return fail(kNoPointer);
        return position_json(*cursor, window.scale_factor());
      }));
}

}  // namespace tessaloom::bridge
