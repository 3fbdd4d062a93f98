#include "bridge/webview_queries.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "bridge/arguments.h"
#include "bridge/window_commands.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

// The window whose webview has `label`.
platform::Window* window_of_webview(platform::Shell& shell, const std::string& label) {
  for (const auto& window_label : shell.window_labels()) {
    platform::Window* window = shell.find_window(window_label);
    if (window && window->webview().label() == label) return window;
  }
  return nullptr;
}

// Runs `read` on the main thread with the window that holds the webview of `label`.
Handler webview_query(platform::Shell& shell, json (*read)(platform::Window&)) {
  return [&shell, read](Call call, Reply reply) {
    auto label = Arguments(call).text("label");
    if (!label) return reply.reject(label.error().message);
    on_main_thread(shell, std::move(reply),
                   [label = std::move(*label), read](platform::Shell& shell, Reply& reply) {
                     platform::Window* window = window_of_webview(shell, label);
                     if (!window) return reply.reject(kWebviewNotFound);
                     reply.resolve(read(*window).dump());
                   });
  };
}

}  // namespace

void add_webview_queries(CommandTable& table, platform::Shell& shell) {
  table.add("webview", "get_all_webviews", [&shell](Call, Reply reply) {
    on_main_thread(shell, std::move(reply), [](platform::Shell& shell, Reply& reply) {
      json list = json::array();
      for (const auto& label : shell.window_labels()) {
        if (platform::Window* window = shell.find_window(label)) {
          list.push_back({{"label", window->webview().label()}, {"windowLabel", label}});
        }
      }
      reply.resolve(list.dump());
    });
  });
  table.add("webview", "webview_position", webview_query(shell, [](platform::Window&) {
              return json{{"x", 0}, {"y", 0}};
            }));
  table.add("webview", "webview_size", webview_query(shell, [](platform::Window& window) {
              const auto size = window.inner_size();
              const double scale = window.scale_factor();
              return json{{"width", std::lround(size.width * scale)},
                          {"height", std::lround(size.height * scale)}};
            }));
  table.add("webview", "internal_toggle_devtools",
            webview_query(shell, [](platform::Window& window) {
              window.webview().toggle_devtools();
              return json(nullptr);
            }));
  // "create_webview" (a second webview inside an open window) is not registered: every
  // window of this shell holds exactly one webview, so the command answers with the
  // not-found text like any other command this platform does not implement.
}

}  // namespace tessaloom::bridge
