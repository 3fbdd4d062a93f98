#include "bridge/window_commands.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"
#include "bridge/window_options.h"

namespace tessaloom::bridge {

void on_main_thread(platform::Shell& shell, Reply reply,
                    std::function<void(platform::Shell&, Reply&)> work) {
  auto pending = std::make_shared<Reply>(std::move(reply));
  shell.post([&shell, pending, work = std::move(work)] { work(shell, *pending); });
}

namespace {

using ContentFor = std::function<platform::WebviewContent(const platform::WindowSetup&)>;

// Creates the window of the `options` argument, with its webview, over `defaults`. Labels
// are checked again where the window is made: another call may have taken the label in
// between.
Handler create_window(platform::Shell& shell, ContentFor content, platform::WindowSetup defaults) {
  return [&shell, content = std::move(content), defaults = std::move(defaults)](Call call,
                                                                                Reply reply) {
    auto setup = read_window_options(Arguments(call), defaults);
    if (!setup) return reply.reject(setup.error().message);
    on_main_thread(shell, std::move(reply),
                   [setup = std::move(*setup), content](platform::Shell& shell, Reply& reply) {
                     auto created = shell.create_window(
                         setup, content ? content(setup) : platform::WebviewContent{});
                     if (!created) return reply.reject(created.error().message);
                     reply.resolve("null");
                   });
  };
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
            create_window(shell, services.webview_content, services.defaults));
  // Every window of this shell has a webview filling it: a plain window is one whose webview
  // shows an empty page until the page that made it navigates it.
  platform::WindowSetup blank = services.defaults;
  blank.url = kBlankPage;
  table.add("window", "create",
            create_window(shell, std::move(services.webview_content), std::move(blank)));

  table.add("window", "get_all_windows", [&shell](Call, Reply reply) {
    on_main_thread(shell, std::move(reply), [](platform::Shell& shell, Reply& reply) {
      reply.resolve(nlohmann::json(shell.window_labels()).dump());
    });
  });

  table.add("window", "show", window_action(shell, &platform::Window::show));
  table.add("window", "set_focus", window_action(shell, &platform::Window::focus));
}

}  // namespace tessaloom::bridge
