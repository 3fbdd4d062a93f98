/*
 * Performs blocking HTTP GET requests with libcurl for the updater. http_get builds one easy
 * handle per call and turns the request's headers into a curl list. It routes curl's header and
 * write callbacks through a Transfer, which keeps the latest response head and passes 2xx body
 * chunks to the caller's BodySink. After the transfer the status is read back from curl and
 * replaces the one parsed from the status line. http_fetch builds on http_get to keep the body as
 * a string, and with_default_accept and updater_user_agent supply the default headers.
 */
#include "updater/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>

#include "platform/origin.h"

namespace tessaloom::updater {
namespace {

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs curl_global_init a single time for the process, however many threads call http_get.
void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// ASCII case-insensitive comparison for header names; each char is cast to unsigned char so that
// tolower receives a valid argument.
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Spaces and tabs are stripped from both ends, and CR and LF from the end as well, because curl
// hands header lines over with their line ending.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// These are fallback reason phrases for status_text when the status line carried none, as with
// HTTP/2 status lines; any unlisted code gives an empty string.
std::string_view canonical_reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return "";
  }
}

// What the callbacks share during one transfer.
struct Transfer {
  const BodySink& sink;
  HttpResponse response;
  // head_sent makes on_head fire once, just before the first non-empty 2xx chunk.
  bool head_sent = false;
};

// Each response head (one per redirect) starts over; the last one is the answer.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // A status line resets the response, so a Content-Length or reason from an earlier redirect head
  // does not carry into the final one.
  if (line.starts_with("HTTP/")) {
    transfer.response = HttpResponse{};
    const auto space = line.find(' ');
    if (space != std::string_view::npos) {
      const auto rest = line.substr(space + 1);
      // The status is read from the three characters after the first space, and the reason from
      // the fifth character on; for example "HTTP/1.1 404 Not Found\r\n" gives 404 and, after
      // trimming, "Not Found".
      std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(3, rest.size()),
                      transfer.response.status);
      if (rest.size() > 4) transfer.response.reason = std::string(trim(rest.substr(4)));
    }
    return line.size();
  }
  const auto colon = line.find(':');
  if (colon != std::string_view::npos && iequals(trim(line.substr(0, colon)), "content-length")) {
    const auto value = trim(line.substr(colon + 1));
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // A value with trailing junk, or one that overflows, leaves content_length unset rather than
    // partly parsed.
    if (error == std::errc() && end == value.data() + value.size()) {
      transfer.response.content_length = length;
    }
  }
  return line.size();
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const auto length = size * count;
  // Bodies of non-2xx answers, such as redirects and errors, are accepted from curl and dropped
  // without reaching the sink.
  if (!transfer.response.success()) return length;
  // An empty chunk is acknowledged without firing on_head.
  if (length == 0) return length;
  try {
    if (!transfer.head_sent) {
      transfer.head_sent = true;
      transfer.sink.on_head(transfer.response);
    }
    transfer.sink.on_chunk({reinterpret_cast<const std::uint8_t*>(data), length});
  } catch (...) {
    return 0;  // nothing may unwind through the C library; this ends the transfer
  }
  return length;
}

// The certificate trusted for the URL's host, if the request names one.
const platform::TrustedCertificate* trusted_for(const HttpRequest& request) {
  // Certificates are matched by host only; when parse_origin rejects the URL, the request verifies
  // against the system's authorities.
  const auto origin = platform::parse_origin(request.url);
  if (!origin) return nullptr;
  const auto found =
      std::find_if(request.trusted_certificates.begin(), request.trusted_certificates.end(),
                   [&origin](const platform::TrustedCertificate& trusted) {
                     return trusted.host == origin->host;
                   });
  return found == request.trusted_certificates.end() ? nullptr : &*found;
}

}  // namespace

std::string HttpResponse::status_text() const {
  // A reason from the status line takes precedence, and otherwise the canonical phrase is used;
  // for example 404 with no reason gives "404 Not Found", while 299 gives just "299".
  const std::string_view text = reason.empty() ? canonical_reason(status) : reason;
  return std::to_string(status) + (text.empty() ? "" : " " + std::string(text));
}

// TESSALOOM_UPDATER_VERSION has to expand to a string literal, since it is pasted onto the prefix
// at compile time.
std::string updater_user_agent() { return "tessaloom-updater/" TESSALOOM_UPDATER_VERSION; }

Headers with_default_accept(Headers headers, std::string_view value) {
  const bool has_accept = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
    return iequals(header.first, "accept");
  });
  if (!has_accept) headers.emplace_back("Accept", std::string(value));
  return headers;
}

Result<HttpResponse> http_get(const HttpRequest& request, const BodySink& sink) {
  global_init_once();
  const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return fail("request to " + request.url + " failed: the HTTP client did not start");
  CURL* const curl = handle.get();

  std::unique_ptr<curl_slist, ListDeleter> header_list;
  for (const auto& [name, value] : request.headers) {
    // A header with an empty value is written as "Name;", which curl sends as a header with no
    // value; "Name: " would make curl drop the header instead.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* const appended = curl_slist_append(header_list.get(), line.c_str());
    if (appended == nullptr) return fail("request to " + request.url + " failed: out of memory");
    (void)header_list.release();
    header_list.reset(appended);
  }

  // transfer and error_text must stay alive until curl_easy_perform returns, because curl holds
  // their addresses.
  Transfer transfer{sink, {}, false};
  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Both the first request and every redirect are limited to http and https.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  // NOSIGNAL keeps curl from using signals for timeouts, which matters on worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // curl copies string options, so passing the temporary user-agent string is enough.
  curl_easy_setopt(curl, CURLOPT_USERAGENT, updater_user_agent().c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, header_list.get());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  if (request.timeout) {
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
  }
  if (request.proxy) curl_easy_setopt(curl, CURLOPT_PROXY, request.proxy->c_str());
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (const auto* trusted = trusted_for(request)) {
    // The only anchor: the system's bundle and directory are dropped.
    curl_blob pem{const_cast<char*>(trusted->pem.data()), trusted->pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &pem);
    curl_easy_setopt(curl, CURLOPT_CAINFO, static_cast<char*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }

  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    // Curl's detailed error buffer is preferred, with the generic text for the code as a fallback.
    // A sink exception, which makes on_body return 0, surfaces here as a write error.
    const std::string reason = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    return fail("request to " + request.url + " failed: " + reason);
  }
  long status = 0;
  // With redirects followed, curl reports the status of the last response.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = static_cast<int>(status);
  return transfer.response;
}

Result<FetchedBody> http_fetch(const HttpRequest& request) {
  std::string body;
  BodySink sink;
  // Chunks arrive only for 2xx answers, so a FetchedBody for any other status has an empty body.
  sink.on_chunk = [&body](std::span<const std::uint8_t> chunk) {
    body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
  };
  auto response = http_get(request, sink);
  if (!response) return response.error();
  return FetchedBody{std::move(*response), std::move(body)};
}

}  // namespace tessaloom::updater
