/*
 * Pins the numeric helpers of Math and the Timer to exact results by replacing their sources of
 * chance and time. Random tests put a fixed 32-bit draw in place of the real generator through
 * ScriptedRandom, so each expected value can be worked out by hand. The timer test does the same
 * with a clock it moves itself. Both replacements are global and refer to locals of the test, so
 * they have to be taken out before the test ends. The remaining tests need no script: they check
 * angles and rectangles against tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/node/Node.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/util/Clock.h"
#include "game/util/Math.h"
#include "game/util/Random.h"
#include "game/util/Timer.h"

using swutil::Math;

namespace {

// Holds the generator replacement for its own lifetime. The installed lambda keeps this and reads
// value at each draw, so a test changes the next draw by assigning value. The object must
// therefore stay at the address where it was built.
struct ScriptedRandom {
  explicit ScriptedRandom(std::uint32_t v) {
    Random::setArc4randomForTest([this] { return value; });
    value = v;
  }
  ~ScriptedRandom() { Random::setArc4randomForTest(nullptr); }
  std::uint32_t value;
};

}  // namespace

TEST(Math, RandomIntFollowsTheProductRule) {
  ScriptedRandom r(0);
  Math* m = Math::getInstance();
  struct Case {
    std::uint32_t r;
    int a, b, expected;
  };
  // The offset is draw * span % (span + 1), added to the lower bound, or taken from the upper
  // bound when both bounds are negative. Draw 7 on 0..10 gives 70 % 11 = 4, in either order of the
  // bounds; draw 5 on -5..-1 gives -1 - 20 % 5 = -1.
  const Case cases[] = {
      {7, 0, 10, 7 * 10 % 11},
      {7, 10, 0, 7 * 10 % 11},
      {0, 3, 3, 3},
      {5, -5, -1, -1 - 5 * 4 % 5},
      {0xffffffffu, 2, 5, 2 + (0xffffffffu * 3u) % 4},
      {3, -2, 2, -2 + 3 * 4 % 5},
      {2, INT32_MIN, INT32_MAX, static_cast<int>(INT32_MIN + 2ll * 0xffffffffll % 4294967296ll)},
  };
  for (const Case& c : cases) {
    r.value = c.r;
    EXPECT_EQ(m->getRandomInt(c.a, c.b), c.expected) << c.r << " " << c.a << " " << c.b;
  }
  // Whatever the draw, the result stays within the bounds.
  for (std::uint32_t v : {0u, 1u, 12345u, 0x80000000u, 0xffffffffu}) {
    r.value = v;
    for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {-7, 3}, {-9, -2}, {INT32_MIN, INT32_MAX}}) {
      int x = m->getRandomInt(a, b);
      EXPECT_GE(x, a);
      EXPECT_LE(x, b);
    }
  }
}

TEST(Math, RandomFloatWeightsAndRates) {
  ScriptedRandom r(0);
  Math* m = Math::getInstance();
  EXPECT_FLOAT_EQ(m->getRandomFloat(2, 4), 2.0f);
  r.value = 0x80000000u;
  EXPECT_FLOAT_EQ(m->getRandomFloat(2, 4), 3.0f);
  // The draw is half the 32-bit range, so 50 on a scale of 100. Weights add up from the left: 30,
  // then 60, and 50 falls in the second. Two weights of 10 reach only 20, hence -1.
  EXPECT_EQ(m->getRandomValueIndex({30, 30, 40}), 1);  // draw 50
  EXPECT_EQ(m->getRandomValueIndex({10, 10}), -1);
  EXPECT_EQ(m->getRandomValueIndex({}), -1);
  EXPECT_TRUE(m->chackRate(50.5f));
  EXPECT_FALSE(m->chackRate(50.0f));
  // The largest draw must still stay below the upper bound, although as a float 0xffffffff rounds
  // up to 2^32.
  r.value = 0xffffffffu;
  EXPECT_LT(m->getRandomFloat(0, 100), 100.0f);
  EXPECT_EQ(m->getRandomValueIndex({50, 50}), 1);
  EXPECT_FALSE(m->chackRate(0));
}

TEST(Math, Angles) {
  Math* m = Math::getInstance();
  struct Case {
    float x, y, degrees;
  };
  // Angles run from 0 up to 360 instead of turning negative, so (0, -1) is 270 and not -90. The
  // zero vector has no direction and counts as 0.
  const Case cases[] = {{1, 0, 0},  {0, 1, 90},   {-1, 0, 180}, {0, -1, 270},
                        {1, 1, 45}, {1, -1, 315}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(m->getAngleDegree(c.x, c.y), c.degrees, 1e-3) << c.x << "," << c.y;
  EXPECT_EQ(m->getAngleRadian(0, 0), 0.0f);
  // Squaring 1e-30 underflows a float to 0 and squaring 3e38 overflows to infinity; a division by
  // such a length could give NaN.
  EXPECT_FALSE(std::isnan(m->getAngleRadian(1e-30f, 0)));
  EXPECT_FALSE(std::isnan(m->getAngleDegree(3e38f, 3e38f)));
}

TEST(Timer, CountsMillisecondsOnTheGameClock) {
  time64 now = 1700000000;
  Clock::setSourceForTest([&] { return now; });
  // Any earlier instance is dropped so that the new one starts on the scripted clock, which counts
  // whole seconds: 3 of them are 3000.
  swutil::Timer::deleteInstance();
  swutil::Timer* t = swutil::Timer::getInstance();
  EXPECT_EQ(t->getMSec(), 0);
  now += 3;
  EXPECT_EQ(t->getMSec(), 3000);
  EXPECT_EQ(t->getSec(), 3000);
  t->reset();
  now += 1;
  EXPECT_EQ(t->getMSec(), 1000);
  // The instance goes too, so no later test meets a start time from the scripted clock. The source
  // refers to the local now and must not outlive it.
  swutil::Timer::deleteInstance();
  Clock::setSourceForTest(nullptr);
}

TEST(Math, MakeRect) {
  engine::SceneTestDriver driver(kDesignSize);
  Math* m = Math::getInstance();
  struct Case {
    engine::Size size;
    engine::Vec2 pos, anchor;
    float scale, dx, dy;
    engine::Rect expected;
  };
  // The corner is the position less the anchor's share of the scaled size: 200 - 0.5 * 100 = 150.
  // Fractions are cut toward zero before they are applied, so an offset of -2.5 moves 275 to 273,
  // not 272.
  const Case cases[] = {
      {{100, 50}, {200, 300}, {0.5f, 0.5f}, 1, 0, 0, {150, 275, 100, 50}},
      {{100, 50}, {200, 300}, {0, 0}, 1, 0, 0, {200, 300, 100, 50}},
      {{100, 50}, {200, 300}, {0.5f, 0.5f}, 2, 0, 0, {100, 250, 200, 100}},
      {{100, 50}, {200, 300}, {0.5f, 0.5f}, 1, 3.7f, -2.5f, {153, 273, 100, 50}},
      {{10, 10}, {0, 0}, {0.33f, 0.5f}, 1, 0, 0, {-4, -5, 10, 10}},  // trunc(1.7) = 1
  };
  for (const Case& c : cases) {
    engine::Rect r = m->makeRect(c.size, c.pos, c.anchor, c.scale, c.dx, c.dy);
    EXPECT_TRUE(r.equals(c.expected))
        << r.origin.x << "," << r.origin.y << " " << r.size.width << "x" << r.size.height;
  }
  EXPECT_TRUE(m->makeRect(engine::Vec2(200, 300), engine::Vec2(0, 0), 100, 50).equals({200, 300, 100, 50}));

  auto* parent = engine::Node::create();
  auto* node = engine::Node::create();
  parent->setPosition(engine::Vec2(10, 20));
  parent->addChild(node);
  node->setContentSize(engine::Size(40, 20));
  node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  node->setPosition(engine::Vec2(100, 100));
  // The anchor sits at (110, 120) in the world; the rectangle is centred on it.
  EXPECT_TRUE(m->makeRect(node).equals({90, 110, 40, 20}));
  // Scaling works about the same centre: 40x20 becomes 20x10, and the corner moves from (90, 110)
  // to (100, 115).
  EXPECT_TRUE(m->makeRect(node, 0.5f).equals({100, 115, 20, 10}));
  EXPECT_TRUE(m->makeRect(nullptr).equals(engine::Rect()));
}
