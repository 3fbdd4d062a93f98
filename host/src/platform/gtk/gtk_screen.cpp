// Monitors and the pointer, as GDK sees the display.
#include "platform/gtk/gtk_host.h"

namespace tessaloom::platform::gtk {
namespace {

// GDK's x, y, width and height become a Rect of position then size.
Rect rect(const GdkRectangle& area) { return {{area.x, area.y}, {area.width, area.height}}; }

}  // namespace

std::vector<Monitor> GtkShell::monitors() const {
  std::vector<Monitor> monitors;
  GdkDisplay* display = gdk_display_get_default();
  // Without a default display the list is empty.
  if (!display) return monitors;
  const GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  const int count = gdk_display_get_n_monitors(display);
  for (int index = 0; index < count; ++index) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, index);
    if (!monitor) continue;
    GdkRectangle geometry;
    GdkRectangle work_area;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work_area);
    // On X11 the model is the output's name ("HDMI-1"); GDK 3 has no connector name.
    const char* model = gdk_monitor_get_model(monitor);
    // An empty or missing model becomes nullopt; the integer GDK scale is widened to double, and
    // the primary flag compares pointers, so with no primary monitor none is marked.
    monitors.push_back({model && *model ? std::optional<std::string>(model) : std::nullopt,
                        rect(geometry), rect(work_area),
                        static_cast<double>(gdk_monitor_get_scale_factor(monitor)),
                        monitor == primary});
  }
  return monitors;
}

std::optional<Position> GtkShell::cursor_position() const {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  // A missing display, seat or pointer gives no position.
  if (!pointer) return std::nullopt;
  Position position;
  // The position is in GDK's root-window coordinates; the screen out-parameter is not wanted.
  gdk_device_get_position(pointer, nullptr, &position.x, &position.y);
  return position;
}

}  // namespace tessaloom::platform::gtk
