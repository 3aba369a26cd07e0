/*
 * Reads wall time from the system, or from a replacement source shared by both now methods, and
 * converts to and from local calendar time.
 */
#include "game/util/Clock.h"

#include <sys/time.h>
#include <cstdlib>

namespace {
std::function<time64()> sSource;
}

time64 Clock::now() {
  return sSource ? sSource() : static_cast<time64>(::time(nullptr));
}

std::int64_t Clock::nowMillis() {
  if (sSource) return sSource() * 1000;
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

std::tm Clock::localTime(time64 t) {
  std::tm tm{};
  time_t tt = static_cast<time_t>(t);
  localtime_r(&tt, &tm);
  return tm;
}

time64 Clock::fromLocalTime(std::tm tm) {
  // Lets mktime decide whether daylight saving applies.
  tm.tm_isdst = -1;
  return static_cast<time64>(mktime(&tm));
}

void Clock::setSourceForTest(std::function<time64()> source) {
  sSource = std::move(source);
}

void Clock::setTimeZoneForTest(const char* tz) {
  if (tz)
    setenv("TZ", tz, 1);
  else
    unsetenv("TZ");
  // localtime_r need not reread TZ by itself.
  tzset();
}
