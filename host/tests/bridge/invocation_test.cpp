/*
 * Checks decode_envelope, which turns a raw call body into an invoke key plus either a request
 * (command, args and headers) or a refusal text. The key is read apart from the request, so a body
 * that fails validation can still carry its key, and a body that is not a JSON object with a text
 * key yields an empty key.
 */
#include "bridge/invocation.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

TEST(Envelope, ReadsCommandArgsHeadersAndKey) {
  const auto envelope =
      decode_envelope(R"({"command":"plugin:window|show","args":{"label":"main"},)"
                      R"("options":{"headers":{"X-Trace":"1"}},"invokeKey":"k"})");
  EXPECT_EQ(envelope.invoke_key, "k");
  ASSERT_TRUE(envelope.request) << envelope.request.error().message;
  EXPECT_EQ(envelope.request->command, "plugin:window|show");
  EXPECT_EQ(envelope.request->args, json({{"label", "main"}}));
  // The headers object becomes a list of name/value pairs.
  EXPECT_EQ(envelope.request->headers, (std::vector<platform::Header>{{"X-Trace", "1"}}));
}

TEST(Envelope, ArgsAndOptionsMayBeLeftOut) {
  // A missing member, an explicit null and an empty object all end up as empty args and no
  // headers.
  for (const char* body : {R"({"command":"c","invokeKey":"k"})",
                           R"({"command":"c","args":null,"options":null,"invokeKey":"k"})",
                           R"({"command":"c","args":{},"options":{},"invokeKey":"k"})"}) {
    const auto envelope = decode_envelope(body);
    ASSERT_TRUE(envelope.request) << body;
    EXPECT_EQ(envelope.request->args, json::object()) << body;
    EXPECT_TRUE(envelope.request->headers.empty()) << body;
  }
}

TEST(Envelope, MalformedCallIsRefusedWithAText) {
  const struct {
    const char* body;
    const char* text;
  } cases[] = {
      {R"({"invokeKey":"k"})", "invalid bridge call: `command` must be a text"},
      {R"({"command":7,"invokeKey":"k"})", "invalid bridge call: `command` must be a text"},
      {R"({"command":"c","args":[1],"invokeKey":"k"})",
       "invalid bridge call: `args` must be an object"},
      {R"({"command":"c","args":"label","invokeKey":"k"})",
       "invalid bridge call: `args` must be an object"},
      {R"({"command":"c","options":3,"invokeKey":"k"})",
       "invalid bridge call: `options` must be an object"},
      {R"({"command":"c","options":{"headers":[]},"invokeKey":"k"})",
       "invalid bridge call: `options.headers` must be an object"},
      {R"({"command":"c","options":{"headers":{"A":1}},"invokeKey":"k"})",
       "invalid bridge call: the header `A` must be a text"},
  };
  for (const auto& c : cases) {
    const auto envelope = decode_envelope(c.body);
    // Each malformed body still gives back its key "k", because the key is read whether or not the
    // request is valid.
    EXPECT_EQ(envelope.invoke_key, "k") << c.body;
    ASSERT_FALSE(envelope.request) << c.body;
    EXPECT_EQ(envelope.request.error().message, c.text) << c.body;
  }
}

TEST(Envelope, KeyIsEmptyUnlessTheBodyCarriesATextKey) {
  // Cases: an empty body, non-JSON, a JSON array, a bare JSON string, null, no key, a number key,
  // a list key, and a body cut off before its closing brace.
  for (const char* body : {"", "not json", "[]", "\"invokeKey\"", "null", R"({"command":"c"})",
                           R"({"command":"c","invokeKey":123})",
                           R"({"command":"c","invokeKey":["k"]})", R"({"invokeKey":"k")"}) {
    EXPECT_EQ(decode_envelope(body).invoke_key, "") << body;
  }
}

}  // namespace
}  // namespace tessaloom::bridge
