#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "acl/permission_set.h"

namespace tessaloom::acl {
namespace {

constexpr BuildSettings kSettings{"https://app.workspace.example", "workspace.example",
                                  "https://localhost:3000"};

const PermissionSet& product_set() {
  static const PermissionSet set = [] {
    auto built = build_permission_set(kSettings);
    EXPECT_TRUE(built) << built.error();
    return built ? std::move(built).value() : PermissionSet{};
  }();
  return set;
}

constexpr std::string_view kOpenUrl = "plugin:opener|open_url";
constexpr std::string_view kServicePage = "https://app.workspace.example/team/space/tasks";

struct AdmitCase {
  std::string_view name;
  std::string_view window;
  std::string_view url;
  std::string_view command;
  bool admitted;
};

void check(const AdmitCase& c) {
  const auto result = admit(product_set(), c.window, c.url, c.command);
  EXPECT_EQ(result.ok(), c.admitted) << c.name << ": " << c.window << " " << c.url;
  if (!result.ok()) {
    EXPECT_EQ(result.error(), "Command " + std::string(c.command) + " not allowed by ACL")
        << c.name;
  }
}

TEST(Admission, WindowLabelDecides) {
  const AdmitCase cases[] = {
      {"main window", "main", kServicePage, kOpenUrl, true},
      {"window created by the web client", "window-1700000000-3fa9c2", kServicePage, kOpenUrl,
       false},
      {"meeting window", "meeting-65f1c0ffee0123456789abcd", kServicePage, kOpenUrl, true},
      {"meeting- alone", "meeting-", kServicePage, kOpenUrl, true},
      {"meeting without dash", "meeting", kServicePage, kOpenUrl, false},
      {"main look-alike", "main2", kServicePage, kOpenUrl, false},
      {"label case", "Main", kServicePage, kOpenUrl, false},
      {"empty label", "", kServicePage, kOpenUrl, false},
  };
  for (const auto& c : cases) check(c);
}

TEST(Admission, RefusalNamesTheCommand) {
  const auto result = admit(product_set(), "window-1700000000-3fa9c2", kServicePage, kOpenUrl);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "Command plugin:opener|open_url not allowed by ACL");
}

TEST(Admission, RemotePagesNeedAServiceSubdomainOrTheDevOrigin) {
  const AdmitCase cases[] = {
      {"service subdomain", "main", "https://app.workspace.example/", kOpenUrl, true},
      {"deeper subdomain", "main", "https://eu.app.workspace.example/x", kOpenUrl, true},
      {"query and fragment", "main", "https://app.workspace.example/a/b?t=42&f=7#comments",
       kOpenUrl, true},
      {"bare registrable domain", "main", "https://workspace.example/", kOpenUrl, false},
      {"bare registrable domain in meeting", "meeting-1", "https://workspace.example/x", kOpenUrl,
       false},
      {"dev origin", "main", "https://localhost:3000/dashboard", kOpenUrl, true},
      {"dev origin with query", "main", "https://localhost:3000/?x#y", kOpenUrl, true},
      {"dev host on another port", "main", "https://localhost:3001/", kOpenUrl, false},
      {"dev host on default port", "main", "https://localhost/", kOpenUrl, false},
      {"dev origin over http", "main", "http://localhost:3000/", kOpenUrl, false},
      {"subdomain over http", "main", "http://app.workspace.example/", kOpenUrl, false},
      {"subdomain over wss", "main", "wss://app.workspace.example/", kOpenUrl, false},
      {"subdomain on another port", "main", "https://app.workspace.example:8443/", kOpenUrl, false},
      {"subdomain on explicit default port", "main", "https://app.workspace.example:443/", kOpenUrl,
       true},
      {"host case", "main", "https://APP.Workspace.Example/", kOpenUrl, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(Admission, AttackUrlsAreRefused) {
  const AdmitCase cases[] = {
      {"userinfo looks like the dev origin", "main", "https://localhost:3000@evil.example/",
       kOpenUrl, false},
      {"userinfo looks like the service", "main", "https://app.workspace.example@evil.example/",
       kOpenUrl, false},
      {"service host as a prefix", "main", "https://app.workspace.example.evil.example/", kOpenUrl,
       false},
      {"domain without dot", "main", "https://appworkspace.example/", kOpenUrl, false},
      {"domain with dash", "main", "https://app-workspace.example/", kOpenUrl, false},
      {"domain under another tld", "main", "https://app.workspace.example.co/", kOpenUrl, false},
      {"service url in the query", "main", "https://evil.example/?https://app.workspace.example/",
       kOpenUrl, false},
      {"service url in the path", "main", "https://evil.example/app.workspace.example/", kOpenUrl,
       false},
      {"encoded slash in host", "main", "https://evil.example%2f.app.workspace.example/", kOpenUrl,
       false},
      {"encoded dot joins labels", "main", "https://app.workspace.example%2eevil.example/",
       kOpenUrl, false},
      {"encoded at sign", "main", "https://evil.example%40app.workspace.example/", kOpenUrl, false},
      {"backslash ends the host", "main", "https://evil.example\\@app.workspace.example/", kOpenUrl,
       false},
      {"backslash before userinfo", "main", "https://evil.example\\.app.workspace.example/",
       kOpenUrl, false},
      {"NUL in host", "main", std::string_view("https://app.workspace.example\0.evil/", 36),
       kOpenUrl, false},
      {"international look-alike", "main", "https://app.w\xd0\xberkspace.example/", kOpenUrl,
       false},
      {"port out of range", "main", "https://localhost:103000/", kOpenUrl, false},
      {"unparsable port", "main", "https://app.workspace.example:3x/", kOpenUrl, false},
      {"empty url", "main", "", kOpenUrl, false},
      {"about:blank", "main", "about:blank", kOpenUrl, false},
      {"data url", "main", "data:text/html,<script>1</script>", kOpenUrl, false},
      {"blob of the service", "main", "blob:https://app.workspace.example/0f3c", kOpenUrl, false},
      {"javascript url", "main", "javascript:alert(1)", kOpenUrl, false},
  };
  for (const auto& c : cases) check(c);
}

TEST(Admission, BrowserEquivalentSpellingsAreTheSamePage) {
  const AdmitCase cases[] = {
      {"percent-encoded letters in host", "main", "https://%61pp.workspace.example/", kOpenUrl,
       true},
      {"backslashes as slashes", "main", "https:\\\\app.workspace.example\\x", kOpenUrl, true},
      {"dev origin with leading zeros in port", "main", "https://localhost:03000/", kOpenUrl, true},
  };
  for (const auto& c : cases) check(c);
}

TEST(Admission, LocalGrantCoversTheAppScheme) {
  const AdmitCase cases[] = {
      {"packaged page in main", "main", "app://localhost/index.html", kOpenUrl, true},
      {"packaged page in meeting", "meeting-abc", "app://localhost/meeting/abc", kOpenUrl, true},
      {"scheme case", "main", "APP://localhost/", kOpenUrl, true},
      {"packaged page in other window", "window-1-ab", "app://localhost/", kOpenUrl, false},
      {"look-alike scheme", "main", "app-x://localhost/", kOpenUrl, false},
      {"look-alike scheme prefix", "main", "application://localhost/", kOpenUrl, false},
      {"app host over https", "main", "https://app.localhost/", kOpenUrl, false},
  };
  for (const auto& c : cases) check(c);

  const auto result = admit(product_set(), "main", "app://localhost/", kOpenUrl);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->grants.size(), 1u);
  EXPECT_TRUE(result->grants[0]->context.is_local());
}

TEST(Admission, WindowCloseIsRefusedEverywhere) {
  for (const std::string_view window : {"main", "meeting-", "meeting-1", "window-1-ab"}) {
    for (const std::string_view url :
         {"app://localhost/", "https://app.workspace.example/", "https://localhost:3000/"}) {
      check({"window close", window, url, "plugin:window|close", false});
    }
  }
}

TEST(Admission, UnknownCommandsAreRefused) {
  for (const std::string_view command :
       {"plugin:shell|execute", "plugin:opener|open_path", "plugin:window|set_title", "",
        "plugin:opener|open_url ", "plugin:OPENER|open_url", "opener|open_url"}) {
    check({"unknown", "main", kServicePage, command, false});
  }
}

TEST(Admission, OpenUrlCarriesTheLinkScopeOfKeptGrants) {
  const auto result = admit(product_set(), "main", kServicePage, kOpenUrl);
  ASSERT_TRUE(result) << result.error();
  ASSERT_EQ(result->grants.size(), 1u);  // only the service-domain grant fits this page
  const std::vector<ScopeEntry> allow = {
      {"https://*", std::nullopt}, {"http://*", std::nullopt}, {"mailto:*", std::nullopt}};
  EXPECT_EQ(result->scope.allow, allow);
  EXPECT_TRUE(result->scope.deny.empty());
}

TEST(Admission, CommandsWithoutScopeGetAnEmptyOne) {
  const auto result = admit(product_set(), "main", kServicePage, "plugin:window|title");
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(result->grants.size(), 2u);  // listed twice; both copies fit
  EXPECT_TRUE(result->scope.allow.empty());
}

// A hand-made set with the parts the product set leaves empty: deny entries and webview globs.
PermissionSet set_with_deny_and_webviews() {
  PermissionSet set;
  auto pattern = UrlPattern::parse("https://*.workspace.example/*");
  EXPECT_TRUE(pattern);
  set.allowed["plugin:demo|run"] = {
      {Context::remote(*pattern), {"main", "meeting-*"}, {}, std::nullopt},
      {Context::local(), {}, {"panel-*"}, std::nullopt},
  };
  set.denied["plugin:demo|run"] = {
      {Context::remote(*pattern), {"meeting-*"}, {}, std::nullopt},
  };
  return set;
}

TEST(Admission, DenyWinsOverAllow) {
  const PermissionSet set = set_with_deny_and_webviews();
  EXPECT_TRUE(admit(set, "main", kServicePage, "plugin:demo|run"));
  const auto denied = admit(set, "meeting-1", kServicePage, "plugin:demo|run");
  ASSERT_FALSE(denied);
  EXPECT_EQ(denied.error(), "Command plugin:demo|run not allowed by ACL");
  // The deny entry is remote only, so a local page in the same window is not denied by it;
  // it still needs a grant, and none fits "meeting-1" locally.
  EXPECT_FALSE(admit(set, "meeting-1", "app://localhost/", "plugin:demo|run"));
}

TEST(Admission, WebviewLabelAloneCanAdmit) {
  const PermissionSet set = set_with_deny_and_webviews();
  EXPECT_TRUE(
      admit(set, Caller{"window-1-ab", "panel-left", "app://localhost/"}, "plugin:demo|run"));
  EXPECT_FALSE(
      admit(set, Caller{"window-1-ab", "window-1-ab", "app://localhost/"}, "plugin:demo|run"));
  EXPECT_FALSE(admit(set, Caller{"window-1-ab", "panel-left", kServicePage}, "plugin:demo|run"));
}

TEST(Admission, NumericHostsAreReadAsBrowsersDo) {
  auto built = build_permission_set(
      {"https://127.0.0.1:3000", "workspace.example", "https://127.0.0.1:3000"});
  ASSERT_TRUE(built) << built.error();
  EXPECT_TRUE(admit(*built, "main", "https://2130706433:3000/", kOpenUrl));
  EXPECT_TRUE(admit(*built, "main", "https://0x7f.0.0.1:3000/", kOpenUrl));
  EXPECT_FALSE(admit(*built, "main", "https://127.0.0.2:3000/", kOpenUrl));
}

TEST(Admission, IPv6DevOriginIsEscapedIntoItsPattern) {
  auto built =
      build_permission_set({"https://[::1]:3000", "workspace.example", "https://[::1]:3000"});
  ASSERT_TRUE(built) << built.error();
  EXPECT_TRUE(admit(*built, "main", "https://[0:0::1]:3000/x", kOpenUrl));
  EXPECT_FALSE(admit(*built, "main", "https://[::2]:3000/x", kOpenUrl));
}

}  // namespace
}  // namespace tessaloom::acl
