/*
 * Decides whether a caller may run a command: the page is classed as local (app scheme) or remote
 * with a parsed URL, the command's deny entries are checked first, then every allow grant whose
 * context and label globs match is collected along with its scope entries. A command with no
 * matching grant, or absent from the set, is refused with the not-allowed text.
 */
#include "acl/permission_set.h"

#include <algorithm>

#include "acl/glob.h"
#include "acl/url.h"

namespace tessaloom::acl {
namespace {

// The page as the rule sees it: served by the host, or remote with its parsed URL (empty when
// the URL does not parse, which no remote grant matches).
struct Page {
  bool local;
  std::optional<Url> url;
};

// True when any glob matches; an empty list never matches.
bool any_glob(const std::vector<std::string>& patterns, std::string_view label) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const std::string& pattern) { return glob_match(pattern, label); });
}

bool applies(const Grant& grant, const Page& page, const Caller& caller) {
  // Local grants match only app-scheme pages; remote grants need a non-local page whose URL parsed
  // and matches the pattern.
  const bool context = grant.context.is_local()
                           ? page.local
                           : !page.local && page.url &&
                                 grant.context.pattern->test(*page.url, Matching::permission_set);
  return context && (any_glob(grant.windows, caller.window_label) ||
                     any_glob(grant.webviews, caller.webview_label));
}

void append_scope(const PermissionSet& set, const Grant& grant, Scope& scope) {
  // No scope, or a scope id missing from set.scopes, adds nothing rather than failing.
  if (!grant.scope) return;
  const auto found = set.scopes.find(*grant.scope);
  if (found == set.scopes.end()) return;
  scope.allow.insert(scope.allow.end(), found->second.allow.begin(), found->second.allow.end());
  scope.deny.insert(scope.deny.end(), found->second.deny.begin(), found->second.deny.end());
}

}  // namespace

std::string not_allowed_text(std::string_view command_id) {
  return "Command " + std::string(command_id) + " not allowed by ACL";
}

std::string command_identifier(std::string_view group, std::string_view name) {
  return "plugin:" + std::string(group) + "|" + std::string(name);
}

bool is_local_page(std::string_view page_url) { return url_scheme(page_url) == "app"; }

Result<Admitted> admit(const PermissionSet& set, const Caller& caller,
                       std::string_view command_id) {
  // Local pages are never parsed, so their url stays empty.
  Page page{is_local_page(caller.page_url), std::nullopt};
  if (!page.local) page.url = parse_url(caller.page_url);

  if (const auto denied = set.denied.find(command_id); denied != set.denied.end()) {
    const bool hit = std::any_of(denied->second.begin(), denied->second.end(),
                                 [&](const Grant& entry) { return applies(entry, page, caller); });
    // One applicable deny entry refuses the call whatever the allow grants say.
    if (hit) return Failure{not_allowed_text(command_id)};
  }
  Admitted admitted;
  if (const auto allowed = set.allowed.find(command_id); allowed != set.allowed.end()) {
    for (const Grant& grant : allowed->second) {
      if (!applies(grant, page, caller)) continue;
      admitted.grants.push_back(&grant);
      append_scope(set, grant, admitted.scope);
    }
  }
  if (admitted.grants.empty()) return Failure{not_allowed_text(command_id)};
  return admitted;
}

Result<Admitted> admit(const PermissionSet& set, std::string_view window_label,
                       std::string_view page_url, std::string_view command_id) {
  // The window label stands in for the webview label too, so either glob list can match it.
  return admit(set, Caller{window_label, window_label, page_url}, command_id);
}

}  // namespace tessaloom::acl
