/*
 * Parses the JSON text a page posts into an `Envelope`: the invoke key, plus the request or the
 * reason it is invalid. The key is taken separately from the request, so a body with a valid key
 * but bad fields still yields the key. `read_request` requires a text command, defaults `args` to
 * an empty object, and collects text headers from `options.headers`.
 */
#include "bridge/invocation.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

Error invalid(std::string_view what) { return fail("invalid bridge call: " + std::string(what)); }

Result<std::vector<platform::Header>> read_headers(const json& options) {
  std::vector<platform::Header> headers;
  // A missing `options` arrives here as null, which means no headers.
  if (options.is_null()) return headers;
  if (!options.is_object()) return invalid("`options` must be an object");
  const auto found = options.find("headers");
  if (found == options.end() || found->is_null()) return headers;
  if (!found->is_object()) return invalid("`options.headers` must be an object");
  for (const auto& [name, value] : found->items()) {
    if (!value.is_string()) return invalid("the header `" + name + "` must be a text");
    headers.emplace_back(name, value.get<std::string>());
  }
  return headers;
}

Result<Request> read_request(const json& body) {
  const auto command = body.find("command");
  if (command == body.end() || !command->is_string()) {
    return invalid("`command` must be a text");
  }
  // An absent or null `args` becomes an empty object, so `Request::args` is always an object.
  json args = json::object();
  if (const auto found = body.find("args"); found != body.end() && !found->is_null()) {
    if (!found->is_object()) return invalid("`args` must be an object");
    args = *found;
  }
  const auto options = body.find("options");
  auto headers = read_headers(options == body.end() ? json() : *options);
  if (!headers) return headers.error();
  return Request{command->get<std::string>(), std::move(args), std::move(*headers)};
}

}  // namespace

Envelope decode_envelope(std::string_view body_json) {
  // With exceptions off, text that is not valid JSON gives a discarded value, which fails the
  // object test below with an empty key.
  const json body = json::parse(body_json, nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) return {"", invalid("the message is not a JSON object")};
  std::string key;
  // A key that is not a text is treated as missing and leaves the key empty.
  if (const auto found = body.find("invokeKey"); found != body.end() && found->is_string()) {
    key = found->get<std::string>();
  }
  return {std::move(key), read_request(body)};
}

}  // namespace tessaloom::bridge
