/*
 * Parses the updater endpoint's JSON answer into ReleaseMetadata and picks the download for a
 * platform. The answer must be an object with a version (or a name), optional notes and an RFC
 * 3339 pub_date. It must also carry either a platforms object of per-key url and signature pairs
 * or a single url and signature at the top level. is_update then compares the parsed version with
 * the running one, and pick_download chooses the entry for a platform key.
 */
#include "updater/metadata.h"

namespace tessaloom::updater {
namespace {

using nlohmann::json;

Error not_set(std::string_view key) {
  return fail("the `" + std::string(key) + "` field was not set on the updater response");
}

Error not_text(std::string_view key) {
  return fail("invalid type for `" + std::string(key) +
              "` on the updater response: expected a string");
}

// The text under `key`; absent (or null) gives an empty optional.
Result<std::optional<std::string>> optional_text(const json& object, std::string_view key) {
  const auto found = object.find(key);
  // A null value counts as absent, so "notes": null parses the same as a missing key.
  if (found == object.end() || found->is_null()) return std::optional<std::string>();
  if (!found->is_string()) return not_text(key);
  return std::optional<std::string>(found->get<std::string>());
}

Result<std::string> required_text(const json& object, std::string_view key) {
  auto text = optional_text(object, key);
  if (!text) return text.error();
  // A key that is present but null is reported as not set, just like a missing one.
  if (!*text) return not_set(key);
  return std::move(**text);
}

Result<Download> parse_download(const json& object) {
  auto url = required_text(object, "url");
  if (!url) return url.error();
  auto signature = required_text(object, "signature");
  if (!signature) return signature.error();
  return Download{std::move(*url), std::move(*signature)};
}

Result<Version> parse_release_version(const json& body) {
  auto text = optional_text(body, "version");
  if (!text) return text.error();
  // The name field is read only when version is absent or null; when both are missing, the error
  // names version.
  if (!*text) {
    text = optional_text(body, "name");
    if (!text) return text.error();
    if (!*text) return not_set("version");
  }
  std::string_view version = **text;
  while (version.starts_with('v')) version.remove_prefix(1);
  return parse_version(version);
}

}  // namespace

Result<ReleaseMetadata> parse_release(const json& body) {
  // Arrays and scalars are refused before any field is read.
  if (!body.is_object()) return fail("the updater response is not a JSON object");
  ReleaseMetadata release;
  auto version = parse_release_version(body);
  if (!version) return version.error();
  release.version = std::move(*version);

  auto notes = optional_text(body, "notes");
  if (!notes) return notes.error();
  release.notes = std::move(*notes);

  auto pub_date = optional_text(body, "pub_date");
  if (!pub_date) return pub_date.error();
  if (*pub_date) {
    auto moment = parse_rfc3339(**pub_date);
    if (!moment) return fail("invalid value for `pub_date`: " + moment.error().message);
    release.pub_date = *moment;
  }

  const auto platforms = body.find("platforms");
  // A null platforms falls back to the top-level url and signature, as if the key were missing.
  if (platforms != body.end() && !platforms->is_null()) {
    if (!platforms->is_object()) {
      return fail("invalid type for `platforms` on the updater response: expected an object");
    }
    std::map<std::string, Download> downloads;
    for (const auto& [key, entry] : platforms->items()) {
      // Every platform entry has to be an object holding its own url and signature; one bad entry
      // fails the whole answer.
      if (!entry.is_object()) {
        return fail("invalid type for the platform `" + key +
                    "` on the updater response: expected an object");
      }
      auto download = parse_download(entry);
      if (!download) return download.error();
      downloads.emplace(key, std::move(*download));
    }
    release.platforms = std::move(downloads);
  } else {
    auto download = parse_download(body);
    if (!download) return download.error();
    release.download = std::move(*download);
  }
  return release;
}

bool is_update(const Version& current, const Version& release, bool allow_downgrades) {
  const auto order = compare(release, current);
  // With downgrades allowed, any different version counts; for example release 1.0.0 against
  // current 1.2.0 is an update only then, and an equal version never is.
  return allow_downgrades ? order != 0 : order > 0;
}

Result<Download> pick_download(const ReleaseMetadata& release, std::string_view platform_key) {
  // Without platforms, the single top-level download is returned whatever the key is.
  if (!release.platforms) return release.download;
  const auto found = release.platforms->find(std::string(platform_key));
  if (found == release.platforms->end()) {
    return fail("the platform `" + std::string(platform_key) +
                "` was not found on the response `platforms` object");
  }
  return found->second;
}

}  // namespace tessaloom::updater
