/*
 * Turns a call's JSON arguments into typed values, or into an Error whose message names the key
 * and the command. find treats an explicit null like a missing key, so every getter reports both
 * the same way, as missing.
 */
#include "bridge/arguments.h"

namespace tessaloom::bridge {

Error Arguments::invalid(std::string_view key, std::string_view reason) const {
  return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
              "`: " + std::string(reason));
}

const nlohmann::json* Arguments::find(std::string_view key) const {
  const auto found = args_.find(key);
  return found == args_.end() || found->is_null() ? nullptr : &*found;
}

Result<std::string> Arguments::text(std::string_view key) const {
  const auto* value = find(key);
  if (!value) return invalid(key, "missing required key " + std::string(key));
  if (!value->is_string()) return invalid(key, "expected a text");
  return value->get<std::string>();
}

Result<const nlohmann::json*> Arguments::object(std::string_view key) const {
  const auto* value = find(key);
  if (!value) return invalid(key, "missing required key " + std::string(key));
  if (!value->is_object()) return invalid(key, "expected an object");
  return value;
}

Result<PageChannel> Arguments::channel(std::string_view key) const {
  const auto* value = find(key);
  if (!value) return invalid(key, "missing required key " + std::string(key));
  auto callback = decode_callback(*value);
  // A malformed callback is reported before the frame check, so a subframe that sends a bad value
  // gets the decoding error.
  if (!callback) return invalid(key, callback.error().message);
  // With no messenger, or from a subframe, no channel is built even when the callback decoded.
  if (!call_.top_frame || !call_.pages) {
    return invalid(key, "channels reach only the top frame of a host window's page");
  }
  return PageChannel(call_.pages, call_.webview_label, *callback);
}

}  // namespace tessaloom::bridge
