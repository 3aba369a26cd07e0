/*
 * Checks random laying intervals and age spans, and fixed tables of prices, comments and rates. A
 * fixed random value turns each range into a predictable result, and indexes outside the tables
 * must give zero or an empty text. The key-value store is redirected to a temporary file because
 * the laying interval depends on a debug switch kept there.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/util/Random.h"
#include "tests/support/TempDir.h"

class ParameterNiwatoriDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.txt");
    DebugSaveData::resetForTest();
  }
  void TearDown() override {
    Random::setArc4randomForTest(nullptr);
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
  }
  static void draw(std::uint32_t r) {
    Random::setArc4randomForTest([r] { return r; });
  }
  TempDir dir;
};

TEST_F(ParameterNiwatoriDataTest, LayIntervalRangeByFeedAndDebugPace) {
  const ENiwatoriType breed = ENiwatoriType(2);
  struct Case {
    int food;
    int max;
  };
  // The lowest draw gives 3 for each feed listed; the highest gives that feed's maximum, with one
  // less accepted to allow for rounding.
  for (const Case& c :
       {Case{0, 10800}, Case{1, 7235}, Case{2, 2159}, Case{3, 10800}, Case{5, 45}, Case{6, 10800}}) {
    SCOPED_TRACE(c.food);
    draw(0);
    EXPECT_EQ(ParameterNiwatoriData::getLayEggInterval(breed, EYokeijoFood(c.food)), 3);
    draw(UINT32_MAX);
    const int high = ParameterNiwatoriData::getLayEggInterval(breed, EYokeijoFood(c.food));
    EXPECT_GE(high, c.max - 1);
    EXPECT_LE(high, c.max);
  }
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_LayEggPace, true);
  // Half of the range gives 4 here. Even the narrowest range above, 3 to 45, would give about 24,
  // so the switch shortens the interval.
  draw(UINT32_MAX / 2);
  EXPECT_EQ(ParameterNiwatoriData::getLayEggInterval(breed, EYokeijoFood_Nomal), 4);
}

TEST_F(ParameterNiwatoriDataTest, AgeSpansAreDrawnPerBreed) {
  // A span is a base plus the draw reduced to the width of the range. Breed 3 gives 518400 +
  // 259199 = 777599; for breed 0 the draw 86407 wraps at 86400 to 7, giving 172800 + 7 = 172807.
  draw(0);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(3), ENiwatoriAge_40), 518400);
  draw(259199);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(3), ENiwatoriAge_60), 777599);
  draw(86400 + 7);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(0), ENiwatoriAge_40), 172807);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(0), ENiwatoriAge_20), 0);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(4), ENiwatoriAge_40), 0);
  EXPECT_EQ(ParameterNiwatoriData::getAgeThreshold(ENiwatoriType(-1), ENiwatoriAge_40), 0);
}

TEST_F(ParameterNiwatoriDataTest, TablesAndTheirEdges) {
  EXPECT_EQ(ParameterNiwatoriData::getPrice(ENiwatoriType(3)), 50);
  EXPECT_EQ(ParameterNiwatoriData::getMoneyType(ENiwatoriType(3)), 1);
  EXPECT_EQ(ParameterNiwatoriData::getComment(ENiwatoriType(0)),
            "白いたまごをよく産む\nごくフツーのにわとり");
  EXPECT_EQ(ParameterNiwatoriData::getPrice(ENiwatoriType(4)), 0);
  EXPECT_EQ(ParameterNiwatoriData::getCommentShop(ENiwatoriType(-1)), "");
  EXPECT_FLOAT_EQ(ParameterNiwatoriData::getLayEggTypeRate(ENiwatoriType(2), EYokeijoFood_Type5)[5], 0.66f);
  EXPECT_FLOAT_EQ(ParameterNiwatoriData::getLayEggTypeRate(ENiwatoriType(0), EYokeijoFood_Type6)[0], 0.925f);
  for (int breed = 0; breed < 4; ++breed) {
    EXPECT_EQ(ParameterNiwatoriData::getLayEggRate(ENiwatoriAge_20, ENiwatoriType(breed)), 1.0f);
    EXPECT_EQ(ParameterNiwatoriData::getLayEggTypeRate(ENiwatoriType(breed), EYokeijoFood_Type2)[7], 0.0f);
  }
  EXPECT_FLOAT_EQ(ParameterNiwatoriData::getLayEggRate(ENiwatoriAge_40, ENiwatoriType(0)), 0.7f);
  // For breed 2 this table still answers 1 at index 5 and drops to 0 at 6.
  EXPECT_EQ(ParameterNiwatoriData::getLayEggRate(5, ENiwatoriType(2)), 1.0f);
  EXPECT_EQ(ParameterNiwatoriData::getLayEggRate(6, ENiwatoriType(2)), 0.0f);
  EXPECT_EQ(ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Type6), 600);
  EXPECT_EQ(ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Max), 0);
  EXPECT_FLOAT_EQ(ParameterNiwatoriData::getDashRate(ENiwatoriAge_40), 1.0f / 3000.0f);
  EXPECT_EQ(ParameterNiwatoriData::getSleepRate(ENiwatoriAge(3)), 0.0f);
}
