/*
 * Feeds the score object hand-timed pairs of egg touches and checks rank, points, clock and
 * running total. The fixture ties one score to one stage, so moving the stage on changes what
 * later pairs are worth. A pair runs as first touch, elapsed time, second touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/minigames/miniGameTamagoScore.h"
#include "game/minigames/miniGameTamagoStage.h"
#include "tests/minigames/ScriptedArc4random.h"

namespace {

class miniGameTamagoScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.init();
    stage.initGame();
    score.initScore(&stage);
  }
  // Moves upwards only, so a case table must list its stage counts in rising order. The count
  // stops at 998; a higher target would loop forever.
  void moveToStage(int stageCnt) {
    while (stage.getStageCnt() < stageCnt) stage.addStageCnt();
  }
  // One pair whose second egg came `seconds` after the clock started.
  void pairAfter(float seconds) {
    score.setFirstTouch();
    score.update(seconds);
    score.setSecondTouch();
  }

  ScriptedArc4random draws;
  miniGameTamagoStage stage;
  miniGameTamagoScore score;
};

TEST_F(miniGameTamagoScoreTest, RankAndPointsAtTheTimingBoundaries) {
  struct Case {
    int stageCnt;
    float seconds;
    miniGameScoreRank rank;
    int points;
  };
  // Each rank has a base (200, 170, 150, 120, 100) that grows by a tenth of itself per stage
  // count: 7 at rank 3 gives 170 x 1.7 = 289.
  const Case cases[] = {
      {0, 0.0f, 4, 200},
      {0, std::nextafter(0.5f, 0.0f), 4, 200},
      {0, 0.5f, 3, 170},
      {0, std::nextafter(1.0f, 0.0f), 3, 170},
      {0, 1.0f, 2, 150},
      {0, 1.5f, 1, 120},
      {0, std::nextafter(2.0f, 0.0f), 1, 120},
      {0, 2.0f, 0, 100},
      {0, 50000.0f, 0, 100},
      {5, 0.1f, 4, 300},
      {7, 0.7f, 3, 289},
      {13, 1.2f, 2, 345},
      {39, 0.2f, 4, 980},
      {40, 0.2f, 4, 1000},
      {998, 1.9f, 1, 12096},
  };
  for (const Case& c : cases) {
    moveToStage(c.stageCnt);
    pairAfter(c.seconds);
    EXPECT_EQ(score.getRank(), c.rank) << "stage count " << c.stageCnt << " at " << c.seconds << " s";
    EXPECT_EQ(score.getScore(), c.points) << "stage count " << c.stageCnt << " at " << c.seconds << " s";
  }
}

// The clock counts frames from the first touch; a restart drops what it had counted.
TEST_F(miniGameTamagoScoreTest, ClockRunsFromTheLastFirstTouch) {
  score.update(5.0f);
  score.setFirstTouch();
  score.update(3.0f);
  score.setFirstTouch();
  // 20 frames of 1/60 s make about 0.33 s, under the 0.5 s limit; with the earlier 3 s still
  // counted the rank would be 0.
  for (int frame = 0; frame < 20; ++frame) score.update(1.0f / 60.0f);
  score.setSecondTouch();
  EXPECT_EQ(score.getRank(), 4);

  score.update(10.0f);  // stopped: a second touch without a first one keeps the stopped time
  score.setSecondTouch();
  EXPECT_EQ(score.getRank(), 4);
}

TEST_F(miniGameTamagoScoreTest, TotalAddsPairsAndSaturatesAt999999) {
  pairAfter(0.0f);
  pairAfter(3.0f);
  EXPECT_EQ(score.getTotalScore(), 300);

  moveToStage(998);  // 20,160 a fast pair
  for (int pair = 0; pair < 49; ++pair) pairAfter(0.0f);
  EXPECT_EQ(score.getTotalScore(), 300 + 49 * 20160);
  // 988140 + 20160 would be 1008300, so this pair is the first to hit the cap.
  pairAfter(0.0f);
  EXPECT_EQ(score.getTotalScore(), miniGameTamagoScore::kTotalMax);
  pairAfter(0.0f);
  EXPECT_EQ(score.getTotalScore(), miniGameTamagoScore::kTotalMax);
  EXPECT_EQ(score.getScore(), 20160);

  score.initScore(&stage);
  EXPECT_EQ(score.getTotalScore(), 0);
}

}  // namespace
