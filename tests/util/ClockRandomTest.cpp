/*
 * Replaces the time source, time zone and random sources with fixed ones to check the arithmetic
 * built on them. Each test resets its static hooks to null at the end.
 */
#include <gtest/gtest.h>

#include "game/util/Clock.h"
#include "game/util/Random.h"

TEST(Clock, SourceAndZoneAreReplaceable) {
  Clock::setSourceForTest([] { return time64{4102444800}; });  // 2100-01-01T00:00:00Z, past 2038
  // POSIX counts zone offsets westward, so "JST-9" is nine hours ahead of UTC and midnight becomes
  // hour 9.
  Clock::setTimeZoneForTest("JST-9");
  EXPECT_EQ(Clock::now(), 4102444800);
  std::tm tm = Clock::localTime(Clock::now());
  EXPECT_EQ(tm.tm_year, 200);
  EXPECT_EQ(tm.tm_hour, 9);
  EXPECT_EQ(Clock::fromLocalTime(tm), 4102444800);
  Clock::setSourceForTest(nullptr);
  Clock::setTimeZoneForTest(nullptr);
}

TEST(Random, UniformStaysBelowOneAndPickIsModulo) {
  struct Case {
    long raw;
    float expected;
  };
  const Case cases[] = {{0, 0.0f}, {1073741824, 0.5f}, {2147483647, 0.99999994f}};
  for (const auto& c : cases) {
    Random::setLrand48ForTest([&] { return c.raw; });
    EXPECT_FLOAT_EQ(Random::uniform(), c.expected) << c.raw;
    // EXPECT_FLOAT_EQ tolerates a few rounding steps and would accept 1.0 for the largest raw
    // value, so the upper bound needs its own check.
    EXPECT_LT(Random::uniform(), 1.0f);
  }
  Random::setArc4randomForTest([] { return 17u; });
  EXPECT_EQ(Random::pick(5), 2u);
  EXPECT_EQ(Random::pick(0), 0u);
  Random::setLrand48ForTest(nullptr);
  Random::setArc4randomForTest(nullptr);
}
