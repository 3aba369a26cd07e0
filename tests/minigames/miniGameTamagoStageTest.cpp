/*
 * Checks the tables behind the stages: how many pairs a stage has, how long its faces may be
 * memorised, and which faces each pattern set offers. The first random draw picks the pattern set
 * and the following ones shuffle the faces, so scripted draws make both repeatable. Tests that
 * care only about which faces appear sort them first; one test pins the shuffled order itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "game/minigames/miniGameTamagoFace.h"
#include "game/minigames/miniGameTamagoStage.h"
#include "tests/minigames/ScriptedArc4random.h"

namespace {

std::vector<int> sorted(std::vector<int> faces) {
  std::sort(faces.begin(), faces.end());
  return faces;
}

std::vector<int> facesUpTo(int last) {
  std::vector<int> faces(last + 1);
  std::iota(faces.begin(), faces.end(), 0);
  return faces;
}

// A stage on pattern set `set`, moved on to `stageCnt`, with every shuffle drawing index 0.
miniGameTamagoStage stageAt(int set, int stageCnt) {
  // The script lives only as long as this call. A caller that moves the returned stage on cannot
  // count on the order of later shuffles and should compare sorted faces.
  ScriptedArc4random draws({static_cast<std::uint32_t>(set)});
  miniGameTamagoStage stage;
  stage.init();
  stage.initGame();
  for (int i = 0; i < stageCnt; ++i) stage.addStageCnt();
  return stage;
}

// Every stage of every set has enough distinct faces, each a face with a voice, for its pairs, and its
// memorise time lies in the table's span.
TEST(miniGameTamagoStage, EveryStageOfEverySetCanBeLaidOut) {
  for (int set = 0; set < miniGameTamagoStage::kPatternSets; ++set) {
    miniGameTamagoStage stage = stageAt(set, 0);
    ASSERT_EQ(stage.getPatternSet(), set);
    for (int cnt = 0; cnt <= 60; ++cnt) {
      SCOPED_TRACE(testing::Message() << "set " << set << " stage count " << cnt);
      const EminiGameTamagoStage row = stage.getStage();
      const EminiGameTamagoPattern& pattern = stage.getPattern();
      EXPECT_GE(row.pairs, 3);
      EXPECT_LE(row.pairs, 5);
      // A pattern may offer more faces than the stage has pairs: set 2 at stage count 10 has five
      // faces for four pairs. Fewer would leave a pair without a face of its own.
      EXPECT_GE(static_cast<int>(pattern.size()), row.pairs);
      if (cnt < 5) {
        EXPECT_EQ(sorted(pattern), facesUpTo(10));
      } else if (cnt < 24) {
        EXPECT_LE(pattern.size(), 5u);
      } else {
        EXPECT_EQ(sorted(pattern), facesUpTo(26));
      }
      // A set drops duplicates, so equal sizes mean that no face occurs twice.
      EXPECT_EQ(std::set<int>(pattern.begin(), pattern.end()).size(), pattern.size()) << "repeated face";
      for (int face : pattern) {
        VoiceType voice;
        EXPECT_TRUE(miniGameTamagoFace::getVoice(face, &voice)) << "face " << face << " is not a face";
      }
      EXPECT_GE(row.seconds, 1.0f);
      EXPECT_LE(row.seconds, 3.0f);
      stage.addStageCnt();
    }
  }
}

TEST(miniGameTamagoStage, StageRowsAtTheirBoundaries) {
  struct Case {
    int stageCnt;
    int pairs;
    float seconds;
  };
  // The time shrinks while the number of pairs stays, and jumps back up when a pair is added: 1.5
  // s at count 4, 3.0 s at count 5. From count 24 it loses 0.05 s a stage, 2.20 - 24 x 0.05 = 1.00
  // at count 48, and stays there.
  const Case cases[] = {
      {0, 3, 2.5f},   {4, 3, 1.5f},   {5, 4, 3.0f},    {10, 4, 1.5f},   {11, 5, 3.0f},
      {13, 5, 2.25f}, {23, 5, 2.25f}, {24, 5, 2.20f},  {25, 5, 2.15f},  {36, 5, 1.60f},
      {48, 5, 1.00f}, {49, 5, 1.00f}, {200, 5, 1.00f}, {998, 5, 1.00f},
  };
  for (const Case& c : cases) {
    const EminiGameTamagoStage row = stageAt(0, c.stageCnt).getStage();
    EXPECT_EQ(row.pairs, c.pairs) << "stage count " << c.stageCnt;
    // An exact float comparison: a time built up by repeated subtraction could miss the literal by
    // a rounding error.
    EXPECT_EQ(row.seconds, c.seconds) << "stage count " << c.stageCnt;
  }
}

TEST(miniGameTamagoStage, PatternRowsOfEachSet) {
  struct Case {
    int set;
    int stageCnt;
    std::vector<int> faces;
  };
  const Case cases[] = {
      {0, 0, facesUpTo(10)},         {1, 4, facesUpTo(10)},         {2, 24, facesUpTo(26)},
      {0, 5, {0, 2, 4, 22}},         {1, 8, {1, 7, 10, 15}},        {2, 10, {10, 11, 23, 24, 25}},
      {0, 14, {0, 1, 10, 11, 19}},   {1, 17, {13, 16, 18, 24, 26}}, {2, 21, {10, 11, 12, 14, 15}},
      {0, 23, {10, 11, 16, 19, 23}}, {1, 25, facesUpTo(26)},        {2, 998, facesUpTo(26)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sorted(stageAt(c.set, c.stageCnt).getPattern()), c.faces)
        << "set " << c.set << " stage count " << c.stageCnt;
  }
}

TEST(miniGameTamagoStage, StageCountStopsAt998) {
  miniGameTamagoStage stage = stageAt(0, 997);
  EXPECT_EQ(stage.getStageCnt(), 997);
  // Three steps from 997 would reach 1000; the count must hold at 998 and still have a full
  // pattern to play.
  stage.addStageCnt();
  stage.addStageCnt();
  stage.addStageCnt();
  EXPECT_EQ(stage.getStageCnt(), 998);
  EXPECT_EQ(sorted(stage.getPattern()), facesUpTo(26));

  stage.initGame();
  EXPECT_EQ(stage.getStageCnt(), 0);
}

// The shuffle takes entry (draw mod remaining) each time: draws counting down reverse the pattern.
TEST(miniGameTamagoStage, ShuffleMovesTheDrawnEntriesInDrawOrder) {
  // The leading 1 picks the set, and the other eleven serve the eleven faces of stage count 0:
  // entry 10 of 11, then entry 9 of the 10 left, down to the last one.
  ScriptedArc4random draws({1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  miniGameTamagoStage stage;
  stage.init();
  stage.initGame();
  EXPECT_EQ(stage.getPatternSet(), 1);
  EXPECT_EQ(stage.getPattern(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

  // Draws past the remaining count wrap; only the new stage's pattern is shuffled.
  draws.script({});
  for (int i = 0; i < 4; ++i) stage.addStageCnt();
  // Set only now, because the four steps before it shuffle too and would use it up. For a row of
  // 1, 7, 15, 20: 4003 mod 4 = 3 takes 20, 0 takes 1, 1 takes 15 from the 7 and 15 left, and 0
  // takes 7.
  draws.script({3 + 4 * 1000, 0, 1, 0});
  stage.addStageCnt();
  EXPECT_EQ(stage.getStageCnt(), 5);
  EXPECT_EQ(stage.getPattern(), (std::vector<int>{20, 1, 15, 7}));
}

TEST(miniGameTamagoStage, UninitialisedStageIsEmptyAndSafe) {
  ScriptedArc4random draws;
  miniGameTamagoStage stage;
  // Without init() there is no table to read, so starting and advancing must still leave zero
  // pairs and an empty pattern.
  stage.initGame();
  stage.addStageCnt();
  EXPECT_EQ(stage.getStage().pairs, 0);
  EXPECT_TRUE(stage.getPattern().empty());
}

}  // namespace
