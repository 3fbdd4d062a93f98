#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "updater/rfc3339.h"
#include "updater/semver.h"

namespace tessaloom::updater {

struct Download {
  std::string url;
  std::string signature;  // Base64 of the whole minisign signature file
};

// What an update endpoint returns: the static form lists downloads per platform key, the
// dynamic form gives one download for the platform that asked.
struct ReleaseMetadata {
  Version version;
  std::optional<std::string> notes;
  std::optional<DateTime> pub_date;
  std::optional<std::map<std::string, Download>> platforms;  // static form
  Download download;                                         // dynamic form
};

Result<ReleaseMetadata> parse_release(const nlohmann::json& body);

// Whether the release is an update for `current`: a newer version, or with downgrades
// allowed any other version.
bool is_update(const Version& current, const Version& release, bool allow_downgrades);

// The download for `platform_key`.
Result<Download> pick_download(const ReleaseMetadata& release, std::string_view platform_key);

}  // namespace tessaloom::updater
