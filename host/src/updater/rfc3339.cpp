/*
 * Parses and formats RFC 3339 timestamps. Parsing moves a single cursor through the text, using
 * small helpers that consume fixed-width digits or one expected character. Each field's range is
 * checked as soon as it is read, and the whole text must be used. Formatting writes the canonical
 * form back from the same DateTime fields.
 */
#include "updater/rfc3339.h"

#include <cstdio>

namespace tessaloom::updater {
namespace {

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `month` must be 1 to 12, which the caller checks first. Leap years follow the Gregorian rule:
  // 2000 is a leap year, 1900 is not.
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `pos`.
bool digits(std::string_view text, std::size_t& pos, std::size_t width, int& out) {
  // On failure `pos` and `out` are left untouched.
  if (pos + width > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += width;
  out = value;
  return true;
}

bool literal(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

Error component(std::string_view name) {
  return fail("the '" + std::string(name) + "' component could not be parsed");
}

Error out_of_range(std::string_view name) {
  return fail("the '" + std::string(name) + "' component is out of range");
}

}  // namespace

Result<DateTime> parse_rfc3339(std::string_view text) {
  DateTime moment;
  std::size_t pos = 0;
  if (!digits(text, pos, 4, moment.year)) return component("year");
  if (!literal(text, pos, '-') || !digits(text, pos, 2, moment.month)) return component("month");
  if (moment.month < 1 || moment.month > 12) return out_of_range("month");
  if (!literal(text, pos, '-') || !digits(text, pos, 2, moment.day)) return component("day");
  // The day limit depends on both year and month: 2021-02-29 is out of range but 2020-02-29 is
  // not.
  if (moment.day < 1 || moment.day > days_in_month(moment.year, moment.month)) {
    return out_of_range("day");
  }
  // Date and time may be separated by 'T', 't' or a space.
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) {
    return component("separator");
  }
  ++pos;
  if (!digits(text, pos, 2, moment.hour)) return component("hour");
  if (moment.hour > 23) return out_of_range("hour");
  if (!literal(text, pos, ':') || !digits(text, pos, 2, moment.minute)) {
    return component("minute");
  }
  if (moment.minute > 59) return out_of_range("minute");
  if (!literal(text, pos, ':') || !digits(text, pos, 2, moment.second)) {
    return component("second");
  }
  // 60 is accepted for a leap second; nothing checks that the moment really is one.
  if (moment.second > 60) return out_of_range("second");
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const auto start = pos;
    std::uint64_t nanos = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits past the ninth are below a nanosecond and dropped.
      if (pos - start < 9) nanos = nanos * 10 + static_cast<std::uint64_t>(text[pos] - '0');
      ++pos;
    }
    // A dot must be followed by at least one digit.
    if (pos == start) return component("subsecond");
    // Pads the fraction to nine digits: ".123" reads 123 and becomes 123000000 nanoseconds.
    for (auto n = pos - start; n < 9; ++n) nanos *= 10;
    moment.nanos = static_cast<std::uint32_t>(nanos);
  }
  if (pos >= text.size()) return component("offset");
  if (text[pos] == 'Z' || text[pos] == 'z') {
    ++pos;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hours = 0;
    int minutes = 0;
    if (!digits(text, pos, 2, hours) || !literal(text, pos, ':') ||
        !digits(text, pos, 2, minutes)) {
      return component("offset");
    }
    if (hours > 23 || minutes > 59) return out_of_range("offset");
    // Minutes east of UTC: "-05:30" gives -330. "-00:00" gives 0 and so formats back as "Z".
    moment.offset_minutes = sign * (hours * 60 + minutes);
  } else {
    return component("offset");
  }
  if (pos != text.size()) return fail("unexpected trailing characters");
  return moment;
}

Result<std::string> format_rfc3339(const DateTime& moment) {
  // Only four-digit years are accepted, so the "%04d" field never widens.
  if (moment.year < 0 || moment.year > 9999) return fail("Failed to format date");
  char text[64];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", moment.year,
                             moment.month, moment.day, moment.hour, moment.minute, moment.second);
  std::string formatted(text, static_cast<std::size_t>(length));
  if (moment.nanos != 0) {
    std::snprintf(text, sizeof text, ".%09u", static_cast<unsigned>(moment.nanos));
    std::string fraction(text);
    while (fraction.back() == '0') fraction.pop_back();
    formatted += fraction;
  }
  if (moment.offset_minutes == 0) {
    formatted += 'Z';
  } else {
    const int offset = moment.offset_minutes < 0 ? -moment.offset_minutes : moment.offset_minutes;
    length = std::snprintf(text, sizeof text, "%c%02d:%02d", moment.offset_minutes < 0 ? '-' : '+',
                           offset / 60, offset % 60);
    formatted.append(text, static_cast<std::size_t>(length));
  }
  return formatted;
}

}  // namespace tessaloom::updater
