#include "bridge/window_commands.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"
#include "bridge/window_options.h"

namespace tessaloom::bridge {
namespace {

// Runs `work` on the main thread with the reply. The event loop's tasks must be copyable,
// so the reply travels in a shared pointer; a task dropped unrun (the loop ended) rejects.
void on_main_thread(platform::Shell& shell, Reply reply,
                    std::function<void(platform::Shell&, Reply&)> work) {
  auto pending = std::make_shared<Reply>(std::move(reply));
  shell.post([&shell, pending, work = std::move(work)] { work(shell, *pending); });
}

// "show" and "set_focus": one window by its label.
Handler window_action(platform::Shell& shell, void (platform::Window::*action)()) {
  return [&shell, action](Call call, Reply reply) {
    auto label = Arguments(call).text("label");
    if (!label) return reply.reject(label.error().message);
    on_main_thread(shell, std::move(reply),
                   [label = std::move(*label), action](platform::Shell& shell, Reply& reply) {
                     platform::Window* window = shell.find_window(label);
                     if (!window) return reply.reject(kWindowNotFound);
                     (window->*action)();
                     reply.resolve("null");
                   });
  };
}

}  // namespace

void add_window_commands(CommandTable& table, WindowServices services) {
  platform::Shell& shell = services.shell;
  table.add_group("window");
  table.add_group("webview");

  table.add("webview", "create_webview_window",
            [&shell, content = std::move(services.webview_content),
             defaults = std::move(services.defaults)](Call call, Reply reply) {
              auto setup = read_window_options(Arguments(call), defaults);
              if (!setup) return reply.reject(setup.error().message);
              // Labels are checked again where the window is made: another call may have
              // taken the label in between.
              on_main_thread(
                  shell, std::move(reply),
                  [setup = std::move(*setup), content](platform::Shell& shell, Reply& reply) {
                    auto created = shell.create_window(
                        setup, content ? content(setup) : platform::WebviewContent{});
                    if (!created) return reply.reject(created.error().message);
                    reply.resolve("null");
                  });
            });

  table.add("window", "get_all_windows", [&shell](Call, Reply reply) {
    on_main_thread(shell, std::move(reply), [](platform::Shell& shell, Reply& reply) {
      reply.resolve(nlohmann::json(shell.window_labels()).dump());
    });
  });

  table.add("window", "show", window_action(shell, &platform::Window::show));
  table.add("window", "set_focus", window_action(shell, &platform::Window::focus));
}

}  // namespace tessaloom::bridge
