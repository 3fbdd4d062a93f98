#include "config/updater_settings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tessaloom::config {
namespace {

// The URL's scheme in lower case, or empty when the text does not start with one.
std::string scheme_of(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  const auto scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
  std::string out;
  for (const unsigned char c : scheme) {
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    out.push_back(static_cast<char>(std::tolower(c)));
  }
  return out;
}

}  // namespace

Result<void> check_updater_settings(const UpdaterSettings& settings) {
  if (settings.dangerous_insecure_transport_protocol) return {};
  const bool all_https =
      std::all_of(settings.endpoints.begin(), settings.endpoints.end(),
                  [](const std::string& url) { return scheme_of(url) == "https"; });
  if (!all_https) {
    return fail("The configured updater endpoint must use a secure protocol like `https`.");
  }
  return {};
}

}  // namespace tessaloom::config
