#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tessaloom::platform {

// Lower case for ASCII letters only, whatever the process locale says.
inline std::string ascii_lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  return out;
}

}  // namespace tessaloom::platform
