#pragma once

#include <cstddef>
#include <functional>

#include "config/host_config.h"
#include "platform/result.h"

namespace tessaloom::config {

inline constexpr std::size_t kConfigThreadStackBytes = 8 * 1024 * 1024;

// Runs `work` on a new thread with a stack of `stack_bytes` and waits for it. An exception
// that leaves `work`, or a thread that cannot be started, becomes the error.
Result<void> run_on_dedicated_thread(std::size_t stack_bytes, const std::function<void()>& work);

// Builds the host configuration on the dedicated 8 MiB-stack start-up thread.
Result<HostConfig> materialise_config(const std::function<Result<HostConfig>()>& make);

}  // namespace tessaloom::config
