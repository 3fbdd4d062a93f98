#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::platform {

// A key combination such as "CmdOrCtrl+Shift+K". "CmdOrCtrl" is Ctrl on this platform.
struct Accelerator {
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool super = false;
  // One key: "A" to "Z", "0" to "9", "F1" to "F24", or a name such as "Space", "Enter",
  // "Tab", "Escape", "Up", "PageDown", "Plus", "Comma".
  std::string key;
};

// Modifiers and exactly one key, joined by "+", case-insensitive. Errors read
// `invalid accelerator "Ctrl+Foo": unknown key "Foo"`.
Result<Accelerator> parse_accelerator(std::string_view text);

}  // namespace tessaloom::platform
