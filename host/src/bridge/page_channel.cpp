/*
 * Turns a call argument into a page callback number, taking either a plain unsigned JSON number or
 * the channel text form; anything else gets the one shared error text.
 */
#include "bridge/page_channel.h"

#include <charconv>
#include <limits>

namespace tessaloom::bridge {

Result<CallbackId> decode_callback(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // A number above the 32-bit range falls through to the error instead of being truncated.
    if (number <= std::numeric_limits<CallbackId>::max()) return static_cast<CallbackId>(number);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.starts_with(kChannelPrefix)) {
      const char* first = text.data() + kChannelPrefix.size();
      const char* last = text.data() + text.size();
      CallbackId number = 0;
      // from_chars takes no sign or spaces and fails on overflow; end == last rejects trailing
      // text, so "__CHANNEL__:12x" fails.
      const auto [end, error] = std::from_chars(first, last, number);
      if (error == std::errc() && end == last && first != last) return number;
    }
  }
  return fail("expected a channel or a callback number");
}

}  // namespace tessaloom::bridge
