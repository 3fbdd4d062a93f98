#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "updater/http_client.h"
#include "updater/metadata.h"

namespace tessaloom::updater {

inline constexpr std::string_view kNoEndpoints = "Updater does not have any endpoints set.";
inline constexpr std::string_view kNoValidRelease =
    "Could not fetch a valid release JSON from the remote";

struct CheckRequest {
  std::vector<std::string> endpoints{};  // templates, tried in order
  std::string current_version{};
  std::string target{};  // "linux", or the page's own platform key
  std::string arch{};
  Headers headers{};  // "Accept: application/json" is added when absent
  std::optional<std::chrono::milliseconds> timeout{};
  std::optional<std::string> proxy{};
  std::vector<platform::TrustedCertificate> trusted_certificates{};  // see HttpRequest
};

struct FoundRelease {
  ReleaseMetadata metadata;
  nlohmann::json raw;  // the object exactly as received
};

using Fetch = std::function<Result<FetchedBody>(const HttpRequest&)>;

// Asks the endpoints in order for release metadata. Null when an endpoint answers 204 (no
// update, whatever later endpoints would say). A transport failure or invalid metadata is
// remembered and the next endpoint tried; other non-2xx answers are skipped silently.
Result<std::optional<FoundRelease>> fetch_release(const CheckRequest& request,
                                                  const Fetch& fetch = http_fetch);

}  // namespace tessaloom::updater
