#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "platform/scheme.h"

namespace tessaloom::platform::gtk {

// The window a scheme request comes from.
struct RequestSource {
  std::string window_origin;
  std::string window_label;
  std::string webview_label;
};

// Hands one WebKit scheme request to `handler` and finishes it with the handler's answer.
void answer_scheme_request(WebKitURISchemeRequest* request, const SchemeHandler& handler,
                           const RequestSource& source);

}  // namespace tessaloom::platform::gtk
