#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace tessaloom::platform {

// A desktop notification as the system shows it.
struct DesktopNotification {
  std::string title;
  std::optional<std::string> body;
  std::optional<std::string> sound;  // a named system sound
};

// The desktop services outside the windows: launching handlers and programs, showing
// notifications. Safe to call from any thread; the calls may block, so the bridge makes
// them on its worker threads.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // Starts `argv` (the program is looked up on PATH; every argument stays one argument,
  // nothing goes through a shell) and returns once it has started, without waiting for it.
  virtual Result<void> launch(const std::vector<std::string>& argv) = 0;
  virtual Result<void> notify(const DesktopNotification& notification) = 0;
};

// The program that opens a URL with the user's default handler.
inline constexpr const char* kDefaultOpener = "xdg-open";

}  // namespace tessaloom::platform
