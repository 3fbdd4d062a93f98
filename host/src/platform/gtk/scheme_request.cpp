/*
 * Bridges one WebKit custom-scheme request to a SchemeHandler. It gathers the request's URI,
 * method and headers, together with the calling window's origin and labels, into a SchemeRequest
 * and calls the handler synchronously. It then wraps the answer's body in a memory stream and
 * finishes the request with a WebKit response that carries the answer's status and headers.
 */
#include "platform/gtk/scheme_request.h"

#include <libsoup/soup.h>
#include <strings.h>

#include <memory>
#include <vector>

#include "platform/gtk/glib_ptr.h"

namespace tessaloom::platform::gtk {
namespace {

// Copies every request header into a vector, passed to the foreach callback as its user data; a
// request with no header table yields an empty list.
std::vector<Header> request_headers(WebKitURISchemeRequest* request) {
  std::vector<Header> headers;
  if (SoupMessageHeaders* soup = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        soup,
        [](const char* name, const char* value, gpointer data) {
          static_cast<std::vector<Header>*>(data)->emplace_back(name, value);
        },
        &headers);
  }
  return headers;
}

// The body moves into GLib's hands without a copy.
GBytesPtr take_body(std::vector<std::uint8_t> body) {
  // The vector goes on the heap so its buffer keeps its address after this returns; the free func
  // gets the released pointer and rebuilds a unique_ptr, deleting the vector once GLib drops the
  // last reference.
  auto owned = std::make_unique<std::vector<std::uint8_t>>(std::move(body));
  const auto* data = owned->data();
  const auto size = owned->size();
  return GBytesPtr(g_bytes_new_with_free_func(
      data, size,
      [](gpointer vector) {
        std::unique_ptr<std::vector<std::uint8_t>>(static_cast<std::vector<std::uint8_t>*>(vector));
      },
      owned.release()));
}

}  // namespace

void answer_scheme_request(WebKitURISchemeRequest* request, const SchemeHandler& handler,
                           const RequestSource& source) {
  // A null method is sent to the handler as GET.
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  SchemeResponse answer = handler(SchemeRequest{
      webkit_uri_scheme_request_get_uri(request), method ? method : "GET", request_headers(request),
      source.window_origin, source.window_label, source.webview_label});

  // The length is read before the body is moved into take_body, after which answer.body may be
  // empty.
  const auto length = static_cast<gint64>(answer.body.size());
  GBytesPtr body = take_body(std::move(answer.body));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(body.get()));
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    // Content-Type is matched case-insensitively and also becomes the response's content type; it
    // is still appended to the header table like any other header.
    if (strcasecmp(name.c_str(), "Content-Type") == 0) {
      webkit_uri_scheme_response_set_content_type(response.get(), value.c_str());
    }
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace tessaloom::platform::gtk
