#pragma once

#include "platform/webview_content.h"

namespace tessaloom::bridge {

// The document-start scripts of the three native services, each in the page's own world
// and in every frame. They call the host only through `__HOST_INTERNALS__` and never wait
// for its answer.

// Shell opener: a click inside `body` on a link with target "_blank" to a web, mail or phone
// address goes to "plugin:shell|open" instead of a new webview window.
platform::UserScript shell_link_script();
// Link opener: Ctrl- or Shift-click on a link (or a click on a "_blank" link the shell
// opener left alone) goes to "plugin:opener|open_url".
platform::UserScript opener_link_script();
// Notification service: the page's `Notification` API posts desktop notifications.
platform::UserScript notification_script();

}  // namespace tessaloom::bridge
