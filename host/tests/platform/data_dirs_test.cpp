#include "platform/data_dirs.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaloom::platform {
namespace {

EnvLookup environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(WebsiteDataDirs, UsesXdgDirectoriesWhenAbsolute) {
  const auto dirs = website_data_dirs(
      "com.tessaloom.org",
      environment({{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/c"}}));
  ASSERT_TRUE(dirs.ok());
  EXPECT_EQ(dirs->data, "/data/com.tessaloom.org");
  EXPECT_EQ(dirs->cache, "/c/com.tessaloom.org");
}

TEST(WebsiteDataDirs, FallsBackToHomeWhenXdgIsUnsetEmptyOrRelative) {
  for (const auto& xdg : std::vector<std::map<std::string, std::string>>{
           {}, {{"XDG_DATA_HOME", ""}}, {{"XDG_DATA_HOME", "relative/data"}}}) {
    auto values = xdg;
    values["HOME"] = "/home/ada";
    const auto dirs = website_data_dirs("com.tessaloom.org", environment(values));
    ASSERT_TRUE(dirs.ok());
    EXPECT_EQ(dirs->data, "/home/ada/.local/share/com.tessaloom.org");
    EXPECT_EQ(dirs->cache, "/home/ada/.cache/com.tessaloom.org");
  }
}

TEST(WebsiteDataDirs, RelativeHomeIsNotTrustedAsAPath) {
  // Without an absolute HOME the account's home directory is asked for; a relative HOME
  // would put website data wherever the process happened to start.
  const auto dirs = website_data_dirs("com.tessaloom.org", environment({{"HOME", "ada"}}));
  ASSERT_TRUE(dirs.ok());
  EXPECT_TRUE(dirs->data.is_absolute());
  EXPECT_EQ(dirs->data.filename(), "com.tessaloom.org");
}

}  // namespace
}  // namespace tessaloom::platform
