#include "config/config_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <thread>

namespace tessaloom::config {
namespace {

std::size_t current_stack_size() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  std::size_t size = 0;
  pthread_attr_getstacksize(&attributes, &size);
  pthread_attr_destroy(&attributes);
  return size;
}

TEST(ConfigThread, ConfigurationIsBuiltOnAnotherThreadWithAnEightMebibyteStack) {
  std::size_t stack = 0;
  std::thread::id built_on;
  const auto config = materialise_config([&]() -> Result<HostConfig> {
    stack = current_stack_size();
    built_on = std::this_thread::get_id();
    return HostConfig{};
  });
  ASSERT_TRUE(config.ok());
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  EXPECT_NE(built_on, std::this_thread::get_id());
}

TEST(ConfigThread, ExceptionOnTheThreadBecomesTheError) {
  const auto config =
      materialise_config([]() -> Result<HostConfig> { throw std::runtime_error("out of tables"); });
  ASSERT_FALSE(config.ok());
  EXPECT_EQ(config.error().message, "out of tables");
}

TEST(ConfigThread, InvalidSettingsErrorPassesThrough) {
  const auto config = materialise_config([]() -> Result<HostConfig> { return fail("bad origin"); });
  ASSERT_FALSE(config.ok());
  EXPECT_EQ(config.error().message, "bad origin");
}

TEST(ConfigThread, ThreadThatCannotStartIsReportedNotRun) {
  bool ran = false;
  // A stack smaller than PTHREAD_STACK_MIN cannot be set.
  const auto result = run_on_dedicated_thread(1, [&] { ran = true; });
  ASSERT_FALSE(result.ok());
  EXPECT_FALSE(ran);
  EXPECT_NE(result.error().message.find("stack size"), std::string::npos);
}

}  // namespace
}  // namespace tessaloom::config
