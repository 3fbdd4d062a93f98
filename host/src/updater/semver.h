#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace tessaloom::updater {

// A semantic version (SemVer 2.0.0).
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;    // pre-release identifiers, empty for a release
  std::vector<std::string> build;  // build metadata identifiers

  std::string to_string() const;
  bool operator==(const Version&) const = default;
};

// Parses "1.2.3-rc.1+build.5". The error is the text a page sees.
Result<Version> parse_version(std::string_view text);

// Precedence order, with build metadata deciding last (a version without it sorts first) so
// that two versions compare equal only when they are identical.
std::strong_ordering compare(const Version& a, const Version& b);

}  // namespace tessaloom::updater
