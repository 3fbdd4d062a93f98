#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::bridge {

// The secret every call of a page must carry. A fresh one is drawn for each run and written
// only into the host's own bridge script, so a page (or frame) that did not get that script
// cannot call commands even if it can post messages to the host.
class InvokeKey {
 public:
  // 32 bytes from the kernel's random source, as 64 lower-case hex digits.
  static Result<InvokeKey> generate();

  const std::string& text() const { return text_; }
  // Compares in time that does not depend on where the texts differ.
  bool matches(std::string_view candidate) const;

 private:
  explicit InvokeKey(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace tessaloom::bridge
