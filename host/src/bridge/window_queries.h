#pragma once

#include <optional>
#include <vector>

#include "bridge/command_table.h"
#include "platform/shell.h"

// The "window" queries. Every one takes `label`, the window's label, and rejects with
// kWindowNotFound when no open window has it. They answer in PHYSICAL pixels: the shell's
// logical pixels times the scale factor of the window (sizes, positions, the pointer) or of
// the monitor (monitors).
namespace tessaloom::bridge {

inline constexpr const char* kNoPointer = "the pointer position is not available";

// title, inner_size and outer_size ({width, height}), inner_position, outer_position and
// cursor_position ({x, y}), scale_factor, theme ("light", "dark" or null), is_visible and
// the other is-state queries, internal_toggle_maximize (null), and the monitors:
// current_monitor, primary_monitor and monitor_from_point ({x, y}) answer a monitor or null,
// available_monitors a list of them. A monitor is {name, size, position, scaleFactor,
// workArea: {position, size}}.
void add_window_queries(CommandTable& table, platform::Shell& shell);

// The monitor that holds most of `window` (logical pixels); none when it is on no monitor.
std::optional<platform::Monitor> monitor_holding(const std::vector<platform::Monitor>& monitors,
                                                 const platform::Rect& window);
// The monitor whose area contains `point`, given in physical pixels.
std::optional<platform::Monitor> monitor_at(const std::vector<platform::Monitor>& monitors,
                                            platform::Position point);

}  // namespace tessaloom::bridge
