/*
 * Fetches release metadata by trying the update endpoints in turn until one gives a usable answer.
 * Each endpoint template is expanded with the current version, target and arch, fetched through
 * the injected `fetch`, then parsed as JSON and then as release metadata.
 */
#include "updater/release_check.h"

#include "updater/endpoint.h"

namespace tessaloom::updater {

Result<std::optional<FoundRelease>> fetch_release(const CheckRequest& request, const Fetch& fetch) {
  if (request.endpoints.empty()) return fail(std::string(kNoEndpoints));
  const Headers headers = with_default_accept(request.headers, "application/json");

  std::optional<Error> remembered;
  for (const auto& endpoint : request.endpoints) {
    HttpRequest http{
        .url = expand_endpoint(endpoint, request.current_version, request.target, request.arch),
        .headers = headers,
        .timeout = request.timeout,
        .proxy = request.proxy,
        .trusted_certificates = request.trusted_certificates,
    };
    auto fetched = fetch(http);
    if (!fetched) {
      remembered = fetched.error();
      continue;
    }
    // A 204 ends the search at once with no release, even if later endpoints remain.
    if (fetched->response.status == 204) return std::optional<FoundRelease>();
    if (!fetched->response.success()) continue;

    nlohmann::json raw;
    // A body that is not JSON fails the whole check at once, unlike invalid metadata, which moves
    // on to the next endpoint.
    try {
      raw = nlohmann::json::parse(fetched->body);
    } catch (const nlohmann::json::exception& error) {
      return fail("error decoding the response body of " + http.url + ": " + error.what());
    }
    auto metadata = parse_release(raw);
    if (!metadata) {
      remembered = metadata.error();
      continue;
    }
    return std::optional<FoundRelease>(FoundRelease{std::move(*metadata), std::move(raw)});
  }
  // The last remembered error wins. If every endpoint was only skipped for a non-2xx status, the
  // generic message is returned.
  if (remembered) return *remembered;
  return fail(std::string(kNoValidRelease));
}

}  // namespace tessaloom::updater
