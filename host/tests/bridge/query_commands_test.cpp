// The app, path and window queries through the whole bridge on the headless shell.
#include "bridge/query_commands.h"

#include <gtest/gtest.h>

#include "bridge/window_queries.h"
#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;

// A home with a user-dirs.dirs naming two of the user directories.
platform::EnvLookup fake_environment() {
  // Only HOME and the two XDG variables are set. XDG_CONFIG_HOME points at test data holding
  // user-dirs.dirs, and the relative XDG_CACHE_HOME is ignored, so appCache falls back to
  // $HOME/.cache.
  return [](const char* name) -> std::optional<std::string> {
    const std::string key(name);
    if (key == "HOME") return "/home/ada";
    if (key == "XDG_CONFIG_HOME") return TESSALOOM_TEST_DATA_DIR "/xdg-config";
    if (key == "XDG_CACHE_HOME") return "relative/is/ignored";
    return std::nullopt;
  };
}

struct QueryFixture : Fixture {
  QueryFixture() {
    CommandTable table;
    for (const char* group : {"app", "path", "window", "webview"}) table.add_group(group);
    // The app's name, version, identifier, an empty bundle type (answered as null) and the shell
    // version.
    add_app_commands(table, {"Tessaloom", "3.1.53", "com.tessaloom.org", std::nullopt, "3.1.53"});
    // The identifier names the per-app subdirectories, and "/opt/tessaloom" is the resource
    // directory.
    add_path_commands(table, {"com.tessaloom.org", fake_environment(), "/opt/tessaloom"});
    // The window queries read from the headless shell, whose main window has the title, size and
    // visibility checked below.
    add_window_queries(table, shell);
    auto key = InvokeKey::generate();
    EXPECT_TRUE(key);
    bridge = std::make_unique<Bridge>(std::move(*key), product_set(), std::move(table), errors);
  }
};

TEST(QueryCommands, AnswersAndTexts) {
  const struct {
    const char* command;
    json args;
    // Exactly one of `value` and `refusal` is meant for each row. A null `refusal` means the
    // command must resolve to `value`.
    json value;           // expected result, or
    const char* refusal;  // the rejection text
  } cases[] = {
      {"plugin:app|name", {}, "Tessaloom", nullptr},
      {"plugin:app|version", {}, "3.1.53", nullptr},
      {"plugin:app|identifier", {}, "com.tessaloom.org", nullptr},
      {"plugin:app|bundle_type", {}, nullptr, nullptr},
      {"plugin:app|shell_version", {}, "3.1.53", nullptr},
      {"plugin:path|basename", {{"path", "/a/b/report.pdf"}}, "report.pdf", nullptr},
      {"plugin:path|basename", {{"path", "/a/b/"}}, "b", nullptr},
      {"plugin:path|dirname", {{"path", "/a/b/report.pdf"}}, "/a/b", nullptr},
      {"plugin:path|dirname", {{"path", "report.pdf"}}, ".", nullptr},
      {"plugin:path|extname", {{"path", "/a/b/report.tar.gz"}}, "gz", nullptr},
      {"plugin:path|extname", {{"path", "/a/.profile"}}, "", nullptr},
      {"plugin:path|is_absolute", {{"path", "/a"}}, true, nullptr},
      {"plugin:path|is_absolute", {{"path", "a/b"}}, false, nullptr},
      {"plugin:path|normalize", {{"path", "/a/./b/../c/"}}, "/a/c", nullptr},
      {"plugin:path|join", {{"paths", {"/a", "b/../c", "d"}}}, "/a/c/d", nullptr},
      {"plugin:path|join",
       {{"paths", {"/a", 3}}},
       nullptr,
       "invalid args `paths` for command `join`: expected a list of texts"},
      {"plugin:path|resolve", {{"paths", {"/a", "b", "../c"}}}, "/a/c", nullptr},
      {"plugin:path|resolve_directory",
       {{"directory", "appConfig"}, {"path", "settings.json"}},
       TESSALOOM_TEST_DATA_DIR "/xdg-config/com.tessaloom.org/settings.json",
       nullptr},
      {"plugin:path|resolve_directory",
       {{"directory", "appCache"}},
       "/home/ada/.cache/com.tessaloom.org",
       nullptr},
      {"plugin:path|resolve_directory",
       {{"directory", "appLog"}},
       "/home/ada/.local/share/com.tessaloom.org/logs",
       nullptr},
      {"plugin:path|resolve_directory", {{"directory", "document"}}, "/home/ada/Papers", nullptr},
      {"plugin:path|resolve_directory", {{"directory", "download"}}, "/srv/inbox", nullptr},
      {"plugin:path|resolve_directory", {{"directory", "video"}}, "/home/ada/Videos", nullptr},
      {"plugin:path|resolve_directory",
       {{"directory", "resource"}, {"path", "icons/x.png"}},
       "/opt/tessaloom/icons/x.png",
       nullptr},
      {"plugin:path|resolve_directory",
       {{"directory", "runtime"}},
       nullptr,
       "unknown path: the runtime directory"},
      {"plugin:path|resolve_directory",
       {{"directory", "attic"}},
       nullptr,
       "unknown path: the attic directory"},
      {"plugin:window|title", {{"label", "main"}}, "Tessaloom", nullptr},
      {"plugin:window|inner_size",
       {{"label", "main"}},
       {{"width", 1600}, {"height", 900}},
       nullptr},
      {"plugin:window|is_visible", {{"label", "main"}}, true, nullptr},
      {"plugin:window|title", {{"label", "nowhere"}}, nullptr, "window not found"},
      {"plugin:window|title",
       {},
       nullptr,
       "invalid args `label` for command `title`: missing required key label"},
  };
  // One fixture serves every row, because these queries do not change the shell.
  QueryFixture host;
  for (const auto& c : cases) {
    // `{}` in the table is a null json, so it is replaced by an empty object before the call is
    // wrapped.
    const auto answer =
        host.call(host.envelope(c.command, c.args.is_null() ? json::object() : c.args));
    if (c.refusal) {
      expect_rejected(answer, c.refusal, c.command);
    } else {
      expect_resolved(answer, c.value, c.command);
    }
  }
}

}  // namespace
}  // namespace tessaloom::bridge
