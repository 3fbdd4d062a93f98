/*
 * Parses, prints and orders semantic versions. parse_version splits off build metadata at the
 * first '+' and then the pre-release at the first '-'. It reads three dot-separated numbers from
 * the core and validates both identifier lists. compare orders by the numbers, then the
 * pre-release, then the build metadata, using the identifier helpers for the lists. to_string
 * joins the identifiers back with dots.
 */
#include "updater/semver.h"

#include <algorithm>
#include <charconv>

namespace tessaloom::updater {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}
bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

Result<std::uint64_t> parse_number(std::string_view text, std::string_view part) {
  if (text.empty()) return fail("empty string, expected a semver version");
  if (!all_digits(text)) {
    return fail("invalid " + std::string(part) + " version number " + quoted(text));
  }
  // A lone "0" is allowed; "01" is rejected.
  if (text.size() > 1 && text.front() == '0') {
    return fail("invalid leading zero in " + std::string(part) + " version number");
  }
  std::uint64_t value = 0;
  // Every character is a digit here, so from_chars fails only on overflow past the 64-bit range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return fail(std::string(part) + " version number is too large");
  }
  return value;
}

// Dot-separated identifiers; numeric pre-release identifiers may not have leading zeros.
Result<std::vector<std::string>> parse_identifiers(std::string_view text, bool pre_release) {
  const std::string_view part = pre_release ? "pre-release" : "build metadata";
  std::vector<std::string> identifiers;
  while (true) {
    const auto dot = text.find('.');
    const auto identifier = text.substr(0, dot);
    // Catches "", "a..b" and a trailing dot alike.
    if (identifier.empty()) return fail("empty identifier segment in " + std::string(part));
    if (!std::all_of(identifier.begin(), identifier.end(), is_identifier_char)) {
      return fail("unexpected character in " + std::string(part) + " " + quoted(identifier));
    }
    // Leading zeros are rejected only in purely numeric pre-release identifiers; "0a" and build
    // identifiers such as "007" pass.
    if (pre_release && identifier.size() > 1 && identifier.front() == '0' &&
        all_digits(identifier)) {
      return fail("invalid leading zero in pre-release identifier");
    }
    identifiers.emplace_back(identifier);
    if (dot == std::string_view::npos) return identifiers;
    text.remove_prefix(dot + 1);
  }
}

// Numeric identifiers compare numerically and below alphanumeric ones; the rest by ASCII.
std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  const bool a_numeric = all_digits(a);
  const bool b_numeric = all_digits(b);
  if (a_numeric && b_numeric) {
    // Pre-release numbers have no leading zeros, build numbers may; compare by value.
    const auto a_digits = std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
    const auto b_digits = std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
    // With leading zeros removed, more digits means a larger value, and equal lengths compare
    // digit by digit.
    if (a_digits.size() != b_digits.size()) return a_digits.size() <=> b_digits.size();
    if (const auto order = a_digits.compare(b_digits); order != 0) return order <=> 0;
    // Equal values are told apart by total length so that only identical identifiers compare
    // equal: "01" sorts above "1".
    return a.size() <=> b.size();
  }
  if (a_numeric != b_numeric)
    return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compare_identifiers(const std::vector<std::string>& a,
                                         const std::vector<std::string>& b) {
  const auto common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (const auto order = compare_identifier(a[i], b[i]); order != 0) return order;
  }
  // A list that is a prefix of the other sorts first: "alpha" is below "alpha.1".
  return a.size() <=> b.size();
}

std::string join(const std::vector<std::string>& identifiers) {
  std::string text;
  for (const auto& identifier : identifiers) {
    if (!text.empty()) text += '.';
    text += identifier;
  }
  return text;
}

}  // namespace

std::string Version::to_string() const {
  std::string text =
      std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!pre.empty()) text += "-" + join(pre);
  if (!build.empty()) text += "+" + join(build);
  return text;
}

Result<Version> parse_version(std::string_view text) {
  if (text.empty()) return fail("empty string, expected a semver version");
  auto core = text;
  std::string_view pre;
  std::string_view build;
  bool has_pre = false;
  bool has_build = false;
  // '+' is split off first, so a '-' inside build metadata stays there: "1.0.0+a-b" has no
  // pre-release. Later dashes stay in the pre-release, so "1.0.0-rc-1" has the single identifier
  // "rc-1".
  if (const auto plus = core.find('+'); plus != std::string_view::npos) {
    build = core.substr(plus + 1);
    core = core.substr(0, plus);
    has_build = true;
  }
  if (const auto dash = core.find('-'); dash != std::string_view::npos) {
    pre = core.substr(dash + 1);
    core = core.substr(0, dash);
    has_pre = true;
  }

  Version version;
  std::uint64_t* const parts[] = {&version.major, &version.minor, &version.patch};
  const std::string_view names[] = {"major", "minor", "patch"};
  for (int i = 0; i < 3; ++i) {
    const auto dot = core.find('.');
    // Major and minor each need a following dot, and the error names the part that is missing: "1"
    // reports the minor number.
    if (i < 2 && dot == std::string_view::npos) {
      return fail("unexpected end of input while parsing " + std::string(names[i + 1]) +
                  " version number");
    }
    const auto number =
        parse_number(core.substr(0, i < 2 ? dot : std::string_view::npos), names[i]);
    if (!number) return number.error();
    *parts[i] = *number;
    if (i < 2) core.remove_prefix(dot + 1);
  }
  // A present but empty section, as in "1.2.3-", fails with an empty identifier segment.
  if (has_pre) {
    auto identifiers = parse_identifiers(pre, true);
    if (!identifiers) return identifiers.error();
    version.pre = std::move(*identifiers);
  }
  if (has_build) {
    auto identifiers = parse_identifiers(build, false);
    if (!identifiers) return identifiers.error();
    version.build = std::move(*identifiers);
  }
  return version;
}

std::strong_ordering compare(const Version& a, const Version& b) {
  if (a.major != b.major) return a.major <=> b.major;
  if (a.minor != b.minor) return a.minor <=> b.minor;
  if (a.patch != b.patch) return a.patch <=> b.patch;
  // A pre-release sorts below the release it precedes.
  if (a.pre.empty() != b.pre.empty()) {
    return a.pre.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (const auto order = compare_identifiers(a.pre, b.pre); order != 0) return order;
  // This is the opposite of the pre-release rule: having build metadata sorts above having none,
  // so 1.0.0 < 1.0.0+b.
  if (a.build.empty() != b.build.empty()) {
    return a.build.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  return compare_identifiers(a.build, b.build);
}

}  // namespace tessaloom::updater
