#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// Whole seconds since the epoch. 64 bits so that times past 2038 keep working; saved as decimal text.
using time64 = std::int64_t;

// The wall clock and local calendar seen by game code. Tests replace the source and fix the zone.
class Clock {
 public:
  static time64 now();
  // Wall-clock milliseconds since the epoch (a test source gives its seconds times 1000).
  static std::int64_t nowMillis();
  // Broken-down local time of t (the process's zone, or the one a test set).
  static std::tm localTime(time64 t);
  // Inverse of localTime; tm fields out of range are normalised as mktime does.
  static time64 fromLocalTime(std::tm tm);

  // Test seams: a replacement clock (null restores the system clock) and a TZ value such as "JST-9".
  static void setSourceForTest(std::function<time64()> source);
  static void setTimeZoneForTest(const char* tz);
};
