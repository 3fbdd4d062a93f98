/*
 * Runs a recording notifications service on a given D-Bus address. The constructor connects,
 * registers an object answering Notify and GetCapabilities, and asks the bus for the well-known
 * name. on_call answers GetCapabilities, and for each Notify records the app name, summary, body
 * and sound-name hint, replying with the running count. release unregisters the object and gives
 * the name back. The destructor calls release before freeing the node info and the connection.
 */
#include "notification_server.h"

namespace tessaloom::bridge::window_test {
namespace {

// The argument order here must match the format string on_call unpacks: app, replaces id, icon,
// summary, body, actions, hints, timeout.
constexpr const char* kInterface = R"xml(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  </interface>
</node>)xml";

}  // namespace

NotificationServer::NotificationServer(const std::string& address) {
  // With MESSAGE_BUS_CONNECTION the connection registers with the bus daemon. On failure it is
  // null, and owns_name() stays false.
  bus_ = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!bus_) return;
  node_ = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  // Static, so it outlives the registration. `this` is the user data on_call receives as self.
  static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
  registration_ =
      g_dbus_connection_register_object(bus_, "/org/freedesktop/Notifications",
                                        node_->interfaces[0], &vtable, this, nullptr, nullptr);
  GVariant* reply = g_dbus_connection_call_sync(
      bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  if (reply) {
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    owns_name_ = result == 1;  // primary owner
    g_variant_unref(reply);
  }
}

NotificationServer::~NotificationServer() {
  release();
  if (node_) g_dbus_node_info_unref(node_);
  if (bus_) g_object_unref(bus_);
}

void NotificationServer::release() {
  // Returns early when never connected or already released, so the destructor's call after an
  // explicit release does nothing.
  if (!bus_ || registration_ == 0) return;
  g_dbus_connection_unregister_object(bus_, registration_);
  registration_ = 0;
  GVariant* reply = g_dbus_connection_call_sync(
      bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReleaseName",
      g_variant_new("(s)", "org.freedesktop.Notifications"), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000,
      nullptr, nullptr);
  // The reply's content is not checked; the name counts as given up either way.
  if (reply) g_variant_unref(reply);
  owns_name_ = false;
}

void NotificationServer::on_call(GDBusConnection*, const char*, const char*, const char*,
                                 const char* method, GVariant* parameters,
                                 GDBusMethodInvocation* invocation, gpointer self) {
  auto* server = static_cast<NotificationServer*>(self);
  if (g_strcmp0(method, "GetCapabilities") == 0) {
    const char* capabilities[] = {"body", "sound", nullptr};
    g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(@as)", g_variant_new_strv(capabilities, -1)));
    return;
  }
  const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
  guint32 replaces = 0;
  gint32 timeout = 0;
  GVariant* actions = nullptr;
  GVariant* hints = nullptr;
  // The &s strings borrow from parameters and are copied into std::string when pushed. The @
  // formats return new references to actions and hints, hence the unrefs below.
  g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                &actions, &hints, &timeout);
  const char* sound = nullptr;
  // Leaves sound null when the hint is absent, which is recorded as an empty string.
  g_variant_lookup(hints, "sound-name", "&s", &sound);
  server->posted_.push_back({app, summary, body, sound ? sound : ""});
  g_variant_unref(actions);
  g_variant_unref(hints);
  // Replies with the new count as the notification id, so the first post answers 1.
  g_dbus_method_invocation_return_value(
      invocation, g_variant_new("(u)", static_cast<guint32>(server->posted_.size())));
}

}  // namespace tessaloom::bridge::window_test
