#pragma once

// A recording freedesktop notification service, owned by the test process on a private
// session bus. Its calls are answered on the default main context, which the tests spin.
#include <gio/gio.h>

#include <string>
#include <vector>

namespace tessaloom::bridge::window_test {

struct PostedNotification {
  std::string app_name;
  std::string summary;
  std::string body;
  std::string sound;  // the "sound-name" hint, empty when none
};

class NotificationServer {
 public:
  // Registers the service on the bus at `address`; check owns_name() before use.
  explicit NotificationServer(const std::string& address);
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  bool owns_name() const { return owns_name_; }
  // Leaves the bus: from then on nobody serves notifications.
  void release();
  const std::vector<PostedNotification>& posted() const { return posted_; }

 private:
  static void on_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);

  GDBusConnection* bus_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  unsigned registration_ = 0;
  unsigned owner_ = 0;
  bool owns_name_ = false;
  std::vector<PostedNotification> posted_;
};

}  // namespace tessaloom::bridge::window_test
