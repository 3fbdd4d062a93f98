#pragma once

#include <string>

#include "platform/desktop.h"

namespace tessaloom::platform::gtk {

// Launches programs with GLib's spawn and shows notifications through the freedesktop
// notification service (org.freedesktop.Notifications on the session bus).
class GioDesktop final : public Desktop {
 public:
  // `application_id` names the sending desktop entry, `application_name` the sender.
  GioDesktop(std::string application_id, std::string application_name);

  Result<void> launch(const std::vector<std::string>& argv) override;
  Result<void> notify(const DesktopNotification& notification) override;

 private:
  std::string application_id_;
  std::string application_name_;
};

}  // namespace tessaloom::platform::gtk
