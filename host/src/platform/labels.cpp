/*
 * Checks the labels of a new window and its webview: each must be non-empty, use only ASCII
 * letters, digits, `-`, `/`, `:` or `_`, and be unused among labels of its own kind.
 */
#include "platform/labels.h"

#include <algorithm>
#include <cctype>

namespace tessaloom::platform {

bool is_valid_label(std::string_view label) {
  return !label.empty() && std::all_of(label.begin(), label.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

// Both labels are checked for validity before duplicates, and a window clash is reported before a
// webview clash; a window label equal to some webview's label is not a clash.
Result<void> check_new_labels(std::string_view window_label, std::string_view webview_label,
                              const std::vector<std::string>& window_labels,
                              const std::vector<std::string>& webview_labels) {
  if (!is_valid_label(window_label) || !is_valid_label(webview_label)) {
    return fail("Window labels must only include alphanumeric characters, `-`, `/`, `:` and `_`.");
  }
  const auto in = [](const std::vector<std::string>& labels, std::string_view label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  };
  if (in(window_labels, window_label)) {
    return fail("a window with label `" + std::string(window_label) + "` already exists");
  }
  if (in(webview_labels, webview_label)) {
    return fail("a webview with label `" + std::string(webview_label) + "` already exists");
  }
  return {};
}

}  // namespace tessaloom::platform
