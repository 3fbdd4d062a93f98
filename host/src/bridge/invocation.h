#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/scheme.h"

namespace tessaloom::bridge {

// What a page asked for with `invoke(command, args, options)`.
struct Request {
  std::string command;                    // "plugin:" + group + "|" + name
  nlohmann::json args;                    // always an object
  std::vector<platform::Header> headers;  // the extra request headers of `options`
};

// A page's message as the bridge script posts it:
//   {"command": text, "args": object?, "options": {"headers": {name: text}}?, "invokeKey": text}
// The key is read on its own so that a call with a wrong key is dropped before anything
// else about it is looked at.
struct Envelope {
  std::string invoke_key;  // empty when the body is not an object or carries no text key
  Result<Request> request;
};

Envelope decode_envelope(std::string_view body_json);

}  // namespace tessaloom::bridge
