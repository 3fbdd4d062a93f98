/*
 * Enforces https on every updater endpoint unless insecure transport is explicitly allowed.
 */
#include "config/updater_settings.h"

#include <algorithm>

#include "platform/origin.h"

namespace tessaloom::config {

Result<void> check_updater_settings(const UpdaterSettings& settings) {
  // The opt-out skips the check entirely. An empty endpoint list passes too, since std::all_of
  // over nothing is true.
  if (settings.dangerous_insecure_transport_protocol) return {};
  const bool all_https =
      std::all_of(settings.endpoints.begin(), settings.endpoints.end(),
                  [](const std::string& url) { return platform::url_scheme(url) == "https"; });
  if (!all_https) {
    return fail("The configured updater endpoint must use a secure protocol like `https`.");
  }
  return {};
}

}  // namespace tessaloom::config
