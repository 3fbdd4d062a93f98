#include "platform/gtk/gio_desktop.h"

#include <gio/gio.h>

#include "platform/gtk/glib_ptr.h"

namespace tessaloom::platform::gtk {
namespace {

// A notification service that does not answer in this time is taken as absent.
constexpr int kNotifyTimeoutMs = 5000;

using GVariantPtr = std::unique_ptr<GVariant, Releaser<g_variant_unref>>;

std::string message_of(GError* raw_error) {
  GErrorPtr error(raw_error);
  return error ? error->message : "unknown error";
}

}  // namespace

GioDesktop::GioDesktop(std::string application_id, std::string application_name)
    : application_id_(std::move(application_id)), application_name_(std::move(application_name)) {}

Result<void> GioDesktop::launch(const std::vector<std::string>& argv) {
  if (argv.empty()) return fail("nothing to launch");
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Without DO_NOT_REAP_CHILD GLib detaches the child itself, so nothing waits for it and
  // no zombie is left; a program that cannot be started is still reported.
  GError* error = nullptr;
  const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL);
  if (!g_spawn_async(nullptr, args.data(), nullptr, flags, nullptr, nullptr, nullptr, &error)) {
    return fail(message_of(error));
  }
  return {};
}

Result<void> GioDesktop::notify(const DesktopNotification& notification) {
  GError* error = nullptr;
  // Only an existing session bus: never start one (that could wait on a display).
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return fail("no session bus for the notification service");
  auto bus = adopt(g_dbus_connection_new_for_address_sync(
      address,
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error));
  if (!bus) return fail("cannot reach the session bus: " + message_of(error));

  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry",
                        g_variant_new_string(application_id_.c_str()));
  if (notification.sound) {
    g_variant_builder_add(&hints, "{sv}", "sound-name",
                          g_variant_new_string(notification.sound->c_str()));
  }
  const std::string body = notification.body.value_or("");
  GVariant* parameters = g_variant_new("(susss@asa{sv}i)", application_name_.c_str(), 0u, "",
                                       notification.title.c_str(), body.c_str(),
                                       g_variant_new_strv(nullptr, 0), &hints, -1);
  GVariantPtr answer(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
      "org.freedesktop.Notifications", "Notify", parameters, G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, kNotifyTimeoutMs, nullptr, &error));
  if (!answer)
    return fail("the notification service did not take the notification: " + message_of(error));
  return {};
}

}  // namespace tessaloom::platform::gtk
