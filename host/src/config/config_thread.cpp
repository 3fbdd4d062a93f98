/*
 * Runs a callable on a new pthread with a chosen stack size and blocks until it ends, turning
 * thread-start failures and escaping exceptions into Result errors. The worker reports back
 * through a ThreadJob on the caller's stack, which lives long enough because the caller joins
 * before it reads it. materialise_config uses this to build the HostConfig on a
 * kConfigThreadStackBytes stack.
 */
#include "config/config_thread.h"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace tessaloom::config {
namespace {

// The thread writes `failure`, and the caller reads it only after pthread_join.
struct ThreadJob {
  const std::function<void()>* work;
  std::optional<std::string> failure;
};

// Every exception is caught here so that none unwinds out of the pthread entry point.
void* run_job(void* argument) {
  auto* job = static_cast<ThreadJob*>(argument);
  try {
    (*job->work)();
  } catch (const std::exception& error) {
    job->failure = error.what();
  } catch (...) {
    job->failure = "unknown error";
  }
  return nullptr;
}

// Owns a pthread_attr_t for the duration of one thread start.
class ThreadAttributes {
 public:
  // The init status is kept so that the destructor destroys only attributes that were actually
  // initialised.
  ThreadAttributes() : status_(pthread_attr_init(&attributes_)) {}
  ~ThreadAttributes() {
    if (status_ == 0) pthread_attr_destroy(&attributes_);
  }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;

  int status() const { return status_; }
  pthread_attr_t* get() { return &attributes_; }

 private:
  pthread_attr_t attributes_{};
  int status_;
};

// pthread functions return their error number instead of setting errno, so the code is passed in
// explicitly.
Error thread_error(const char* what, int code) {
  return fail(std::string(what) + ": " + std::strerror(code));
}

}  // namespace

Result<void> run_on_dedicated_thread(std::size_t stack_bytes, const std::function<void()>& work) {
  ThreadAttributes attributes;
  if (attributes.status() != 0) return thread_error("cannot prepare a thread", attributes.status());
  // This fails, for example, when `stack_bytes` is below the system minimum.
  if (const int code = pthread_attr_setstacksize(attributes.get(), stack_bytes); code != 0) {
    return thread_error("cannot set the thread's stack size", code);
  }
  ThreadJob job{&work, std::nullopt};
  pthread_t thread{};
  if (const int code = pthread_create(&thread, attributes.get(), run_job, &job); code != 0) {
    return thread_error("cannot start a thread", code);
  }
  if (const int code = pthread_join(thread, nullptr); code != 0) {
    return thread_error("cannot wait for a thread", code);
  }
  if (job.failure) return fail(*job.failure);
  return {};
}

// `made` is empty only when the thread failed or `make` threw, and in both cases `ran` already
// carries the error. Otherwise make's own Result, success or failure, is returned unchanged.
Result<HostConfig> materialise_config(const std::function<Result<HostConfig>()>& make) {
  std::optional<Result<HostConfig>> made;
  const auto ran = run_on_dedicated_thread(kConfigThreadStackBytes, [&] { made.emplace(make()); });
  if (!ran) return ran.error();
  return std::move(*made);
}

}  // namespace tessaloom::config
