#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/scheme.h"
#include "platform/shell.h"

namespace tessaloom::updater {

using Headers = std::vector<platform::Header>;

struct HttpRequest {
  std::string url{};
  Headers headers{};
  std::optional<std::chrono::milliseconds> timeout{};  // the whole transfer
  std::optional<std::string> proxy{};                  // otherwise the system's proxy variables
  // Development TLS: a request to one of these hosts trusts its certificate and nothing else.
  // Every other request verifies against the system's authorities.
  std::vector<platform::TrustedCertificate> trusted_certificates{};
};

struct HttpResponse {
  int status = 0;
  std::string reason;                           // "Not Found"
  std::optional<std::uint64_t> content_length;  // the "Content-Length" header, if sent
  bool success() const { return status >= 200 && status <= 299; }
  std::string status_text() const;  // "404 Not Found"
};

// Called with the response head before the first chunk, and then with every chunk of a 2xx
// body (the bodies of other answers are dropped).
struct BodySink {
  std::function<void(const HttpResponse&)> on_head = [](const HttpResponse&) {};
  std::function<void(std::span<const std::uint8_t>)> on_chunk = [](std::span<const std::uint8_t>) {
  };
};

// One GET over http or https (redirects followed), with the update component's User-Agent.
// The peer's certificate and host name are always verified.
// Fails only when no answer came: the text names the URL and the transport's reason.
Result<HttpResponse> http_get(const HttpRequest& request, const BodySink& sink);

// A GET that keeps the body in memory.
struct FetchedBody {
  HttpResponse response;
  std::string body;
};
Result<FetchedBody> http_fetch(const HttpRequest& request);

// Adds "Accept: `value`" unless the headers already name one (in any letter case).
Headers with_default_accept(Headers headers, std::string_view value);

// The User-Agent every update request carries.
std::string updater_user_agent();

}  // namespace tessaloom::updater
