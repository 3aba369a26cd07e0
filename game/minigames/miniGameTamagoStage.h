#pragma once

#include <vector>

// One stage of the memory game: how many pairs it lays out and how long they show before they close.
struct EminiGameTamagoStage {
  int pairs;
  float seconds;
};

// The face numbers (0 to 26) a stage may use; a stage takes its first `pairs` entries after a shuffle.
using EminiGameTamagoPattern = std::vector<int>;

// The memory game's stage table, its three sets of face patterns and the stage counter.
class miniGameTamagoStage {
 public:
  static constexpr int kStageRows = 49;
  static constexpr int kPatternRows = 25;
  static constexpr int kPatternSets = 3;
  static constexpr int kStageCntMax = 998;

  // Fills the stage table and the three pattern sets.
  void init();
  // Starts a game: stage count 0, a random pattern set and a shuffled first pattern.
  void initGame();
  // The row for the stage count; counts past the table use its last row.
  EminiGameTamagoStage getStage() const;
  // The stage count, 0-based, at most kStageCntMax.
  int getStageCnt() const { return mStageCnt; }
  // Moves to the next stage and shuffles its pattern.
  void addStageCnt();
  // The chosen set's pattern for the stage count; counts past the set use its last pattern.
  const EminiGameTamagoPattern& getPattern() const;
  // The chosen pattern set (0 to 2).
  int getPatternSet() const { return mPatternSet; }

 private:
  void shufflePattern();

  int mStageCnt = 0;
  std::vector<EminiGameTamagoStage> mStages;
  std::vector<EminiGameTamagoPattern> mPatterns[kPatternSets];
  int mPatternSet = 0;
};
