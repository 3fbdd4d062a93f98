#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::updater {

// A moment as written in RFC 3339: the local date and time and its offset from UTC.
struct DateTime {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;           // 60 only for a leap second
  std::uint32_t nanos = 0;  // fraction of the second
  int offset_minutes = 0;   // "Z" and "+00:00" are 0
};

// Parses "2020-06-22T19:25:57Z", "2020-06-22t19:25:57.123+02:00" and the like. The error
// names what is wrong.
Result<DateTime> parse_rfc3339(std::string_view text);

// The canonical text: "T", "Z" for a zero offset, the fraction without trailing zeros.
Result<std::string> format_rfc3339(const DateTime& moment);

}  // namespace tessaloom::updater
