/*
 * Parses accelerator strings by splitting them on '+', matching each part case-insensitively
 * against the modifier spellings and canonicalising the one remaining part with key_name.
 * Modifiers may repeat and may come in any order, even after the key. Every error quotes the whole
 * input text.
 */
#include "platform/accelerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/ascii.h"

namespace tessaloom::platform {
namespace {

// Accepted spellings (lower case) and the canonical key name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kNamedKeys{{
    {"space", "Space"},
    {"enter", "Enter"},
    {"return", "Enter"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"delete", "Delete"},
    {"escape", "Escape"},
    {"esc", "Escape"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageup", "PageUp"},
    {"pagedown", "PageDown"},
    {"up", "Up"},
    {"down", "Down"},
    {"left", "Left"},
    {"right", "Right"},
    {"arrowup", "Up"},
    {"arrowdown", "Down"},
    {"arrowleft", "Left"},
    {"arrowright", "Right"},
    {"plus", "Plus"},
    {"minus", "Minus"},
    {"equal", "Equal"},
    {"comma", "Comma"},
    {"period", "Period"},
    {"slash", "Slash"},
    {"backslash", "Backslash"},
    {"semicolon", "Semicolon"},
    {"quote", "Quote"},
    {"backquote", "Backquote"},
    {"bracketleft", "BracketLeft"},
    {"bracketright", "BracketRight"},
    {"printscreen", "PrintScreen"},
}};

// The canonical key for `part`, or empty when it names none.
std::string key_name(std::string_view part) {
  const std::string name = ascii_lower(part);
  // A single letter or digit is upper-cased: "k" becomes "K".
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  }
  // "f" followed by one or two digits: "f5" and "f05" both give "F5", while "f0" and "f25" name no
  // key. The length cap also keeps std::stoi within range.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
      std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int number = std::stoi(name.substr(1));
    if (number >= 1 && number <= 24) return "F" + std::to_string(number);
    return {};
  }
  // Several spellings share one canonical name: "return" and "enter" both give "Enter".
  for (const auto& [spelling, canonical] : kNamedKeys) {
    if (name == spelling) return std::string(canonical);
  }
  return {};
}

}  // namespace

Result<Accelerator> parse_accelerator(std::string_view text) {
  const auto invalid = [text](const std::string& reason) {
    return fail("invalid accelerator \"" + std::string(text) + "\": " + reason);
  };
  Accelerator accelerator;
  std::size_t start = 0;
  for (;;) {
    // find returns npos after the last '+', and std::min clamps it to the end of the text.
    const std::size_t end = std::min(text.find('+', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    // Empty text and leading, trailing or doubled '+' all land here. The plus key itself must
    // therefore be written "Plus".
    if (part.empty()) return invalid("empty part");
    const std::string name = ascii_lower(part);
    if (name == "cmdorctrl" || name == "commandorcontrol" || name == "ctrl" || name == "control") {
      accelerator.control = true;
    } else if (name == "shift") {
      accelerator.shift = true;
    } else if (name == "alt" || name == "option") {
      accelerator.alt = true;
    } else if (name == "cmd" || name == "command" || name == "super" || name == "meta") {
      accelerator.super = true;
    } else {
      // "CmdOrCtrl+Shift+K" sets control and shift and gives the key "K". A second non-modifier
      // such as "A+B" fails here.
      if (!accelerator.key.empty()) return invalid("more than one key");
      accelerator.key = key_name(part);
      if (accelerator.key.empty()) return invalid("unknown key \"" + std::string(part) + "\"");
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  // Text made only of modifiers, such as "Ctrl+Shift", has no key.
  if (accelerator.key.empty()) return invalid("no key");
  return accelerator;
}

}  // namespace tessaloom::platform
