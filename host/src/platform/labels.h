#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace tessaloom::platform {

// Letters, digits, "-", "/", ":" and "_"; never empty.
bool is_valid_label(std::string_view label);

// Checks a new window's label and its webview's label against the ones in use.
Result<void> check_new_labels(std::string_view window_label, std::string_view webview_label,
                              const std::vector<std::string>& window_labels,
                              const std::vector<std::string>& webview_labels);

}  // namespace tessaloom::platform
