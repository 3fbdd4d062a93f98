/*
 * Keeps the Asio thread pool inside Runtime, and executor posts each task to it.
 */
#include "bridge/runtime.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

namespace tessaloom::bridge {

struct Runtime::Pool {
  explicit Pool(std::size_t threads) : pool(threads) {}
  asio::thread_pool pool;
};

Runtime::Runtime(std::size_t threads) : pool_(std::make_unique<Pool>(threads)) {}

Runtime::~Runtime() { pool_->pool.join(); }

Executor Runtime::executor() {
  // Holds a raw pool pointer, so the executor must not be called after its Runtime is destroyed.
  return
      [pool = pool_.get()](std::function<void()> task) { asio::post(pool->pool, std::move(task)); };
}

}  // namespace tessaloom::bridge
