#include <gtest/gtest.h>

#include "app/plugin.h"
#include "bridge/resource_table.h"
#include "platform/headless/headless_shell.h"

namespace tessaloom::app {
namespace {

// Records the order plugins are initialised in and can be told to fail.
class Probe final : public Plugin {
 public:
  Probe(std::string name, std::vector<std::string>& log, std::string tag = "", bool fails = false)
      : name_(std::move(name)), log_(log), tag_(std::move(tag)), fails_(fails) {}
  const std::string& name() const override { return name_; }
  Result<void> initialise(const HostContext&) override {
    log_.push_back(name_ + tag_);
    if (fails_) return fail(name_ + " refused its settings");
    return {};
  }
  std::vector<platform::UserScript> page_scripts() const override {
    return {{"/* " + name_ + tag_ + " */", "", true}};
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::string tag_;
  bool fails_;
};

class PluginRegistryTest : public ::testing::Test {
 protected:
  config::HostConfig config;
  platform::headless::HeadlessShell shell;
  bridge::ResourceTable resources;
  HostContext context{config, shell, resources};
  std::vector<std::string> log;
};

TEST_F(PluginRegistryTest, SameNameRegisteredTwiceKeepsOnlyTheLaterAtTheEnd) {
  PluginRegistry registry;
  registry.add(std::make_unique<Probe>("updater", log, "#1"));
  registry.add(std::make_unique<Probe>("shell", log));
  registry.add(std::make_unique<Probe>("opener", log));
  registry.add(std::make_unique<Probe>("updater", log, "#2"));

  EXPECT_EQ(registry.names(), (std::vector<std::string>{"shell", "opener", "updater"}));
  ASSERT_TRUE(registry.initialise_pending(context).ok());
  EXPECT_EQ(log, (std::vector<std::string>{"shell", "opener", "updater#2"}));
}

TEST_F(PluginRegistryTest, PendingPluginsInitialiseInOrderAndStopAtTheFirstFailure) {
  PluginRegistry registry;
  registry.add(std::make_unique<Probe>("updater", log, "", true));
  registry.add(std::make_unique<Probe>("shell", log));
  const auto initialised = registry.initialise_pending(context);
  ASSERT_FALSE(initialised.ok());
  EXPECT_EQ(initialised.error().message, "updater refused its settings");
  EXPECT_EQ(log, std::vector<std::string>{"updater"});
}

TEST_F(PluginRegistryTest, AlreadyInitialisedPluginsAreNotInitialisedAgain) {
  PluginRegistry registry;
  registry.add(std::make_unique<Probe>("notification", log));
  ASSERT_TRUE(registry.add_initialised(std::make_unique<Probe>("path", log), context).ok());
  ASSERT_TRUE(registry.initialise_pending(context).ok());
  EXPECT_EQ(log, (std::vector<std::string>{"path", "notification"}));
}

TEST_F(PluginRegistryTest, PageScriptsFollowRegistrationOrder) {
  PluginRegistry registry;
  registry.add(std::make_unique<Probe>("shell", log));
  registry.add(std::make_unique<Probe>("opener", log));
  registry.add(std::make_unique<Probe>("notification", log));
  registry.add(std::make_unique<Probe>("shell", log, "-again"));
  std::vector<std::string> sources;
  for (const auto& script : registry.page_scripts()) sources.push_back(script.source);
  EXPECT_EQ(sources,
            (std::vector<std::string>{"/* opener */", "/* notification */", "/* shell-again */"}));
}

}  // namespace
}  // namespace tessaloom::app
