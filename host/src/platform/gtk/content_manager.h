#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gtk/glib_ptr.h"
#include "platform/webview_content.h"

namespace tessaloom::platform::gtk {

// Who a webview's messages come from; read when a message arrives.
struct MessageOrigin {
  std::string window_label;
  std::string webview_label;
  WebKitWebView* view = nullptr;  // set once the webview exists; cleared when it goes
};

// One webview's WebKitUserContentManager: its document-start scripts and its message
// channels, each registered in its own script world.
class ContentManager {
 public:
  ContentManager(const WebviewContent& content, std::shared_ptr<MessageOrigin> origin);
  ~ContentManager();
  ContentManager(const ContentManager&) = delete;
  ContentManager& operator=(const ContentManager&) = delete;

  WebKitUserContentManager* get() const { return manager_.get(); }

 private:
  using ReplyPtr = std::shared_ptr<WebKitScriptMessageReply>;
  struct Binding {
    MessageChannel channel;
    std::shared_ptr<MessageOrigin> origin;
    std::shared_ptr<std::vector<ReplyPtr>> kept;  // discarded, never answered
  };
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer data);

  GObjectPtr<WebKitUserContentManager> manager_;
  std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace tessaloom::platform::gtk
