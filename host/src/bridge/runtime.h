#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace tessaloom::bridge {

// Where the bridge runs command handlers. Inline (the caller's thread) when empty.
using Executor = std::function<void(std::function<void()>)>;

// The asynchronous runtime: a few worker threads that run command handlers, so a command
// that waits (a launch, the notification service) never holds up the main thread. Window
// work goes back to the main thread through the shell's event loop.
class Runtime {
 public:
  explicit Runtime(std::size_t threads = 2);
  // Lets the queued work finish, then joins the threads.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Executor executor();

 private:
  // Asio stays inside one file: its allocation set-up must not differ between files.
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

}  // namespace tessaloom::bridge
