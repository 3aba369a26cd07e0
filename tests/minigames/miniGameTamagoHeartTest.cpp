#include <gtest/gtest.h>

#include <string>

#include "game/minigames/miniGameTamagoHeart.h"
#include "tests/support/SaveSandboxTest.h"

namespace {

class miniGameTamagoHeartTest : public SaveSandboxTest {
 protected:
  miniGameTamagoHeartTest() : SaveSandboxTest("UTC0") {}

  void spend(int hearts) {
    for (int i = 0; i < hearts; ++i) miniGameTamagoHeart::spend();
  }
  int hearts() { return save()->getMiniGameHeart(); }
  time64 stamp() { return save()->getMiniGameLastTime(); }
  std::string text() { return miniGameTamagoHeart::lifeTimeText(); }
};

TEST_F(miniGameTamagoHeartTest, FirstSpentHeartStartsTheClockAndLaterOnesDoNot) {
  ASSERT_EQ(hearts(), 3);
  EXPECT_EQ(text(), "MAX");
  spend(1);
  EXPECT_EQ(hearts(), 2);
  EXPECT_EQ(stamp(), kNow);
  EXPECT_EQ(text(), "09:59");

  now = kNow + 100;
  spend(2);
  EXPECT_EQ(hearts(), 0);
  EXPECT_EQ(stamp(), kNow);
  EXPECT_EQ(text(), "08:19");

  now = kNow + 599;
  EXPECT_FALSE(miniGameTamagoHeart::recover());
  EXPECT_EQ(text(), "00:00");

  // One back at 600 s; the clock restarts from the advanced stamp, not from now.
  now = kNow + 650;
  EXPECT_TRUE(miniGameTamagoHeart::recover());
  EXPECT_EQ(hearts(), 1);
  EXPECT_EQ(stamp(), kNow + 600);
  EXPECT_EQ(text(), "09:09");
  EXPECT_FALSE(miniGameTamagoHeart::recover());
  EXPECT_EQ(hearts(), 1);
}

// Hearts and the time shown after an absence, for hearts spent at kNow.
TEST_F(miniGameTamagoHeartTest, AbsencesGiveBackOneHeartPerWholePeriod) {
  struct Case {
    int spent;
    time64 away;
    int hearts;
    const char* text;
  };
  const Case cases[] = {
      {1, 599, 2, "00:00"},  {1, 600, 3, "MAX"},  {2, 1250, 3, "MAX"},
      {3, 1799, 2, "00:00"}, {3, 1800, 3, "MAX"}, {3, 3 * 365 * 86400LL, 3, "MAX"},
  };
  for (const Case& c : cases) {
    SaveData::resetForTest();
    now = kNow;
    spend(c.spent);
    now = kNow + c.away;
    miniGameTamagoHeart::recover();
    EXPECT_EQ(hearts(), c.hearts) << c.spent << " spent, " << c.away << " s away";
    EXPECT_EQ(text(), c.text) << c.spent << " spent, " << c.away << " s away";
  }
}

// A save with hearts short of full and no stamp yet (or one from long ago) refills on the first frame.
TEST_F(miniGameTamagoHeartTest, StampFromTheEpochRefills) {
  save()->setMiniGameHeart(1);
  save()->setMiniGameLastTime(0);
  EXPECT_EQ(text(), "00:00");
  EXPECT_TRUE(miniGameTamagoHeart::recover());
  EXPECT_EQ(hearts(), 3);
}

// The clock set back behind the stamp: the wait starts again from now and the text stays in range.
TEST_F(miniGameTamagoHeartTest, StampInTheFutureCountsAsNow) {
  spend(2);
  now = kNow - 3600;
  EXPECT_EQ(text(), "09:59");
  EXPECT_FALSE(miniGameTamagoHeart::recover());
  EXPECT_EQ(stamp(), kNow - 3600);
  EXPECT_EQ(hearts(), 1);

  now = kNow - 3600 + 600;
  EXPECT_TRUE(miniGameTamagoHeart::recover());
  EXPECT_EQ(hearts(), 2);
}

TEST_F(miniGameTamagoHeartTest, RefillFillsAndRestartsTheClockWithoutWriting) {
  save()->SaveDataDoIfFlag();
  const int writes = storage.writes;
  spend(2);
  now = kNow + 400;
  miniGameTamagoHeart::refill();
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(stamp(), kNow + 400);
  EXPECT_EQ(text(), "MAX");

  // Full hearts with a stamp in the future change nothing.
  now = kNow;
  EXPECT_FALSE(miniGameTamagoHeart::recover());
  EXPECT_EQ(stamp(), kNow + 400);

  EXPECT_TRUE(save()->isDirty());
  EXPECT_EQ(storage.writes, writes);
}

}  // namespace
