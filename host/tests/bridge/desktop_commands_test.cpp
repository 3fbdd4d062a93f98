// The link opener, the shell opener and the notification service, through the whole bridge
// (admission and scope included) on the headless shell's recording desktop.
#include "bridge/desktop_commands.h"

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace tessaloom::bridge {
namespace {

using namespace test_support;

using Argv = std::vector<std::string>;

// Each row gets a fresh Fixture, so the desktop's launch record starts empty. Allowed URLs resolve
// null and launch xdg-open with the URL as its only argument. Refused ones reject with the scope
// text and launch nothing, including an allowed https URL paired with a named application in
// `with`.
TEST(OpenerCommand, OpensOnlyWhatTheScopeAllowsAndNeverWithANamedApplication) {
  const struct {
    const char* name;
    json args;
    std::optional<std::string> refusal;  // none: opened
  } cases[] = {
      {"https page", {{"url", "https://example.com/a?b#c"}}, std::nullopt},
      {"http page", {{"url", "http://example.com/"}}, std::nullopt},
      {"mail address", {{"url", "mailto:someone@example.com"}}, std::nullopt},
      {"ftp address",
       {{"url", "ftp://example.com/file"}},
       "Not allowed to open url ftp://example.com/file"},
      {"file path", {{"url", "file:///etc/passwd"}}, "Not allowed to open url file:///etc/passwd"},
      {"scheme in upper case (globs are case-sensitive)",
       {{"url", "HTTPS://example.com/"}},
       "Not allowed to open url HTTPS://example.com/"},
      {"https with Safari",
       {{"url", "https://example.com/"}, {"with", "Safari"}},
       "Not allowed to open url https://example.com/ with Safari"},
      {"missing url", json::object(),
       "invalid args `url` for command `open_url`: missing required key url"},
      {"url not a text",
       {{"url", 3}},
       "invalid args `url` for command `open_url`: expected a text"},
  };
  for (const auto& c : cases) {
    Fixture host;
    const auto answer = host.call(host.envelope("plugin:opener|open_url", c.args));
    if (c.refusal) {
      expect_rejected(answer, *c.refusal, c.name);
      EXPECT_TRUE(host.shell.desktop().launches().empty()) << c.name;
    } else {
      expect_resolved(answer, nullptr, c.name);
      // The expected argv is built from the row's own url, so the URL must reach the launcher
      // unchanged.
      EXPECT_EQ(host.shell.desktop().launches(),
                (std::vector<Argv>{{"xdg-open", c.args["url"].get<std::string>()}}))
          << c.name;
    }
  }
}

TEST(OpenerCommand, DenyEntryWinsOverAnAllowEntry) {
  acl::Scope scope{{{"https://*", std::nullopt}}, {{"https://evil.example/*", std::nullopt}}};
  EXPECT_TRUE(scope_allows(scope, "https://good.example/", nullptr));
  // The third argument is the application named in the call; nullptr means none.
  EXPECT_FALSE(scope_allows(scope, "https://evil.example/x", nullptr));
  const std::string safari = "Safari";
  // Only after an allow entry names the same application does a call that names it pass.
  scope.allow.push_back({"https://*", safari});
  EXPECT_TRUE(scope_allows(scope, "https://good.example/", &safari));
}

// The launcher's failure message reaches the page unchanged as the rejection text.
TEST(OpenerCommand, FailedLaunchRejectsWithTheSystemText) {
  Fixture host;
  host.shell.desktop().fail_launches_with("Failed to execute child process “xdg-open”");
  expect_rejected(host.call(host.envelope("plugin:opener|open_url", {{"url", "https://a.b/"}})),
                  "Failed to execute child process “xdg-open”", "launch failure");
}

// shell|open checks `path` against one regex and `with` against a fixed program list.
// shell_validation_text is the refusal for a path that fails the regex.
TEST(ShellOpenCommand, ValidationPatternAndProgramList) {
  const std::string refused = shell_validation_text();
  EXPECT_EQ(refused,
            "Scoped command argument at position 0 was found, but failed regex validation "
            "^((mailto:\\w+)|(tel:\\w+)|(https?://\\w+)).+");
  const struct {
    const char* name;
    json args;
    std::optional<Argv> launched;  // none: refused with `refusal`
    std::string refusal;
  } cases[] = {
      {"web link",
       {{"path", "https://example.com/"}},
       Argv{"xdg-open", "https://example.com/"},
       ""},
      {"one letter after https:// needs one more character",
       {{"path", "https://a"}},
       std::nullopt,
       refused},
      {"two letters", {{"path", "https://ab"}}, Argv{"xdg-open", "https://ab"}, ""},
      {"mail", {{"path", "mailto:ab@example.com"}}, Argv{"xdg-open", "mailto:ab@example.com"}, ""},
      {"phone", {{"path", "tel:0123"}}, Argv{"xdg-open", "tel:0123"}, ""},
      {"file path", {{"path", "/usr/bin/xterm"}}, std::nullopt, refused},
      {"script url", {{"path", "javascript:alert(1)"}}, std::nullopt, refused},
      {"option injection", {{"path", "--help https://example.com"}}, std::nullopt, refused},
      // Shell syntax stays inside the one argument: nothing runs it.
      {"shell syntax stays one argument",
       {{"path", "https://x.example/$(touch /tmp/p); rm -rf ~"}},
       Argv{"xdg-open", "https://x.example/$(touch /tmp/p); rm -rf ~"},
       ""},
      {"with xdg-open",
       {{"path", "https://example.com/"}, {"with", "xdg-open"}},
       Argv{"xdg-open", "https://example.com/"},
       ""},
      {"with gio",
       {{"path", "https://example.com/"}, {"with", "gio"}},
       Argv{"gio", "open", "https://example.com/"},
       ""},
      {"with Chromium",
       {{"path", "https://example.com/"}, {"with", "Chromium"}},
       Argv{"Chromium", "https://example.com/"},
       ""},
      {"with a program off the list",
       {{"path", "https://example.com/"}, {"with", "sh"}},
       std::nullopt,
       "Not allowed to open https://example.com/ with sh"},
      {"missing path", json::object(), std::nullopt,
       "invalid args `path` for command `open`: missing required key path"},
  };
  // A fresh fixture per row means launches() holds only this call's argv.
  for (const auto& c : cases) {
    Fixture host;
    const auto answer = host.call(host.envelope("plugin:shell|open", c.args));
    if (c.launched) {
      expect_resolved(answer, nullptr, c.name);
      // gio is given an `open` subcommand before the path. The other listed programs, xdg-open
      // included, take the path directly.
      EXPECT_EQ(host.shell.desktop().launches(), std::vector<Argv>{*c.launched}) << c.name;
    } else {
      expect_rejected(answer, c.refusal, c.name);
      EXPECT_TRUE(host.shell.desktop().launches().empty()) << c.name;
    }
  }
}

// notify posts the title, body and sound. A missing title becomes the product name the fixture
// gave DesktopServices, and keys such as icon and schedule are ignored rather than refused.
TEST(NotificationCommands, NotifyPostsTitleBodyAndSoundAndAnswersNull) {
  const struct {
    const char* name;
    json args;
    platform::DesktopNotification shown;
  } cases[] = {
      {"title and body",
       {{"options", {{"title", "Hi"}, {"body", "There"}}}},
       {"Hi", "There", std::nullopt}},
      {"title only", {{"options", {{"title", "Hi"}}}}, {"Hi", std::nullopt, std::nullopt}},
      {"no title: the product name",
       {{"options", {{"body", "x"}}}},
       {"Tessaloom", "x", std::nullopt}},
      {"named sound",
       {{"options", {{"title", "a"}, {"sound", "message-new-instant"}}}},
       {"a", std::nullopt, "message-new-instant"}},
      {"keys this platform ignores",
       {{"options", {{"title", "a"}, {"icon", "x.png"}, {"schedule", {{"at", 1}}}}}},
       {"a", std::nullopt, std::nullopt}},
      {"no options at all", json::object(), {"Tessaloom", std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    Fixture host;
    expect_resolved(host.call(host.envelope("plugin:notification|notify", c.args)), nullptr,
                    c.name);
    const auto shown = host.shell.desktop().notifications();
    // Exactly one notification is posted per notify call.
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].title, c.shown.title) << c.name;
    EXPECT_EQ(shown[0].body, c.shown.body) << c.name;
    EXPECT_EQ(shown[0].sound, c.shown.sound) << c.name;
  }
}

// A posting failure is only written to the error stream with a "notification:" prefix; the page
// still gets null.
TEST(NotificationCommands, FailedPostingStillAnswersNullAndIsOnlyLogged) {
  Fixture host;
  host.shell.desktop().fail_notifications_with("no notification service on the bus");
  expect_resolved(
      host.call(host.envelope("plugin:notification|notify", {{"options", {{"title", "Hi"}}}})),
      nullptr, "notify without a service");
  EXPECT_EQ(host.errors.str(), "notification: no notification service on the bus\n");
}

// Both permission queries answer as granted. The other notification command names are not
// registered and get the command-not-found text.
TEST(NotificationCommands, PermissionIsAlwaysGrantedAndTheOthersAreNotFound) {
  Fixture host;
  expect_resolved(host.call(host.envelope("plugin:notification|request_permission")), "granted",
                  "request_permission");
  expect_resolved(host.call(host.envelope("plugin:notification|is_permission_granted")), true,
                  "is_permission_granted");
  for (const char* name : {"show", "batch", "cancel", "permission_state", "get_active"}) {
    expect_rejected(host.call(host.envelope(std::string("plugin:notification|") + name)),
                    std::string("command ") + name + " not found", name);
  }
}

// The ACL refuses every desktop command from a window labelled window-1 before its args are looked
// at, so the same url arg serves all three.
TEST(DesktopCommands, RefusedFromAWindowLabelledWindowDash) {
  Fixture host;
  for (const char* command :
       {"plugin:opener|open_url", "plugin:shell|open", "plugin:notification|notify"}) {
    expect_rejected(host.call(host.envelope(command, {{"url", "https://a.b/"}}), "window-1"),
                    std::string("Command ") + command + " not allowed by ACL", command);
  }
  EXPECT_TRUE(host.shell.desktop().launches().empty());
  EXPECT_TRUE(host.shell.desktop().notifications().empty());
}

}  // namespace
}  // namespace tessaloom::bridge
