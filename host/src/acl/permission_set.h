#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acl/result.h"
#include "acl/url_pattern.h"

namespace tessaloom::acl {

// Where a grant applies: pages the host serves itself (the app scheme), or remote pages
// whose URL matches a pattern.
struct Context {
  static Context local() { return Context{}; }
  static Context remote(UrlPattern pattern) { return Context{std::move(pattern)}; }

  bool is_local() const { return !pattern.has_value(); }

  std::optional<UrlPattern> pattern;
};

// One allowed (or denied) use of one command.
struct Grant {
  Context context;
  std::vector<std::string> windows;   // label globs
  std::vector<std::string> webviews;  // label globs
  std::optional<int> scope;
};

// An allow or deny value that a command checks itself (the link opener's URLs).
struct ScopeEntry {
  std::string url;                         // glob over the whole URL text
  std::optional<std::string> application;  // the application the URL must be opened with
  bool operator==(const ScopeEntry&) const = default;
};

struct Scope {
  std::vector<ScopeEntry> allow;
  std::vector<ScopeEntry> deny;
};

// Fixed at build time, read-only at run time. Keyed by command identifier
// ("plugin:" + group + "|" + name).
struct PermissionSet {
  std::map<std::string, std::vector<Grant>, std::less<>> allowed;
  std::map<std::string, std::vector<Grant>, std::less<>> denied;
  std::map<int, Scope> scopes;
};

// Who is calling: the labels of the calling page's window and webview, and the page's URL.
struct Caller {
  std::string_view window_label;
  std::string_view webview_label;
  std::string_view page_url;
};

// What an admitted call runs with: the grants that let it in and, for commands with a scope,
// the allow and deny entries of all of them.
struct Admitted {
  std::vector<const Grant*> grants;
  Scope scope;
};

// "Command " + identifier + " not allowed by ACL".
std::string not_allowed_text(std::string_view command_id);

// The identifier of a command: "plugin:" + group + "|" + name.
std::string command_identifier(std::string_view group, std::string_view name);

// Whether a page URL is served by the host itself (the app scheme).
bool is_local_page(std::string_view page_url);

// The admission rule: deny entries win; otherwise the call needs a grant whose context
// matches the page and whose window globs match the window label (or webview globs the
// webview label). A refusal carries the not-allowed text.
Result<Admitted> admit(const PermissionSet& set, const Caller& caller, std::string_view command_id);

// Same, for a window whose only webview carries the window's label (every window this host
// creates is such a window).
Result<Admitted> admit(const PermissionSet& set, std::string_view window_label,
                       std::string_view page_url, std::string_view command_id);

}  // namespace tessaloom::acl

namespace tessaloom::acl {

// The origins the remote grants are formed from (CMake settings TESSALOOM_SERVICE_ORIGIN,
// TESSALOOM_REGISTRABLE_DOMAIN and TESSALOOM_DEV_ORIGIN).
struct BuildSettings {
  std::string_view service_origin;      // "https://app.example.com": the main window's page
  std::string_view registrable_domain;  // "example.com": every https subdomain is granted
  std::string_view dev_origin;          // "https://localhost:3000": granted as well
};

const BuildSettings& build_settings();

// The permission set of this product formed from the given origins: every listed command
// with its three grants (local; "https://*." + domain + "/*"; dev origin + "/*") for the
// windows "main" and "meeting-*", and scope 1 for the link opener.
Result<PermissionSet> build_permission_set(const BuildSettings& settings);

// build_permission_set(build_settings()), made once. Settings that do not form valid patterns
// are stopped at configure time; should it fail anyway, the set is empty and refuses all.
const PermissionSet& compiled_permission_set();

}  // namespace tessaloom::acl
