#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "acl/permission_set.h"
#include "acl/url_pattern_canon.h"

namespace tessaloom::acl {
namespace {

TEST(CompiledPermissionSet, BuildsFromTheBuildSettings) {
  const auto built = build_permission_set(build_settings());
  ASSERT_TRUE(built) << built.error();
  EXPECT_EQ(compiled_permission_set().allowed.size(), built->allowed.size());
}

TEST(CompiledPermissionSet, ListsEachGroupsCommands) {
  const std::map<std::string, int> expected = {
      {"app", 7},     {"event", 4},   {"image", 5},     {"menu", 22}, {"notification", 16},
      {"opener", 1},  {"path", 8},    {"resources", 1}, {"shell", 1}, {"tray", 11},
      {"updater", 4}, {"webview", 6}, {"window", 29},
  };
  std::map<std::string, int> counted;
  for (const auto& [id, grants] : compiled_permission_set().allowed) {
    ASSERT_TRUE(id.starts_with("plugin:")) << id;
    const std::size_t bar = id.find('|');
    ASSERT_NE(bar, std::string::npos) << id;
    ++counted[id.substr(7, bar - 7)];
  }
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(compiled_permission_set().allowed.size(), 115u);
  EXPECT_TRUE(compiled_permission_set().denied.empty());
}

TEST(CompiledPermissionSet, EveryCommandHasTheThreeGrants) {
  const BuildSettings& settings = build_settings();
  const std::string domain_pattern =
      "https://*." + escape_pattern_text(settings.registrable_domain) + "/*";
  const std::string dev_pattern = escape_pattern_text(settings.dev_origin) + "/*";
  const std::vector<std::string> windows = {"main", "meeting-*"};
  for (const auto& [id, grants] : compiled_permission_set().allowed) {
    ASSERT_TRUE(grants.size() == 3 || grants.size() == 6) << id;
    for (std::size_t i = 0; i < grants.size(); ++i) {
      const Grant& grant = grants[i];
      EXPECT_EQ(grant.windows, windows) << id;
      EXPECT_TRUE(grant.webviews.empty()) << id;
      EXPECT_EQ(grant.scope.has_value(), id == "plugin:opener|open_url") << id;
      switch (i % 3) {
        case 0:
          EXPECT_TRUE(grant.context.is_local()) << id;
          break;
        case 1:
          ASSERT_FALSE(grant.context.is_local()) << id;
          EXPECT_EQ(grant.context.pattern->text(), domain_pattern) << id;
          break;
        default:
          ASSERT_FALSE(grant.context.is_local()) << id;
          EXPECT_EQ(grant.context.pattern->text(), dev_pattern) << id;
      }
    }
  }
}

TEST(CompiledPermissionSet, WindowQueriesNotificationsAndUpdateCheckAreListedTwice) {
  int twice = 0;
  for (const auto& [id, grants] : compiled_permission_set().allowed) {
    const bool window_query = id.starts_with("plugin:window|") && id != "plugin:window|create" &&
                              id != "plugin:window|set_focus" && id != "plugin:window|show";
    const bool listed_twice = window_query || id == "plugin:notification|is_permission_granted" ||
                              id == "plugin:notification|notify" ||
                              id == "plugin:notification|request_permission" ||
                              id == "plugin:notification|show" || id == "plugin:updater|check";
    EXPECT_EQ(grants.size(), listed_twice ? 6u : 3u) << id;
    twice += listed_twice;
  }
  EXPECT_EQ(twice, 31);
}

TEST(CompiledPermissionSet, LinkOpenerScopeAllowsWebAndMailLinks) {
  const auto& scopes = compiled_permission_set().scopes;
  ASSERT_EQ(scopes.size(), 1u);
  const Scope& scope = scopes.at(1);
  const std::vector<ScopeEntry> allow = {
      {"https://*", std::nullopt}, {"http://*", std::nullopt}, {"mailto:*", std::nullopt}};
  EXPECT_EQ(scope.allow, allow);
  EXPECT_TRUE(scope.deny.empty());
}

TEST(CompiledPermissionSet, CommandsThatChangeWindowsOrRunProgramsAreNotGranted) {
  for (const std::string_view id : {
           "plugin:window|close",
           "plugin:window|hide",
           "plugin:window|minimize",
           "plugin:window|set_size",
           "plugin:window|set_title",
           "plugin:window|start_dragging",
           "plugin:window|destroy",
           "plugin:webview|set_webview_size",
           "plugin:webview|webview_close",
           "plugin:app|app_hide",
           "plugin:app|app_show",
           "plugin:opener|open_path",
           "plugin:opener|reveal_item_in_dir",
           "plugin:shell|execute",
           "plugin:shell|spawn",
           "plugin:shell|stdin_write",
           "plugin:shell|kill",
       }) {
    EXPECT_FALSE(compiled_permission_set().allowed.contains(id)) << id;
  }
}

TEST(CompiledPermissionSet, MainWindowOnTheServiceOriginMayUseTheBridge) {
  const std::string start_page = std::string(build_settings().service_origin) + "/";
  EXPECT_TRUE(admit(compiled_permission_set(), "main", start_page, "plugin:opener|open_url"));
  EXPECT_TRUE(
      admit(compiled_permission_set(), "main", start_page, "plugin:webview|create_webview_window"));
}

}  // namespace
}  // namespace tessaloom::acl
