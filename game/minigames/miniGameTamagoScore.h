#pragma once

class miniGameTamagoStage;

// Timing rank of a pair, 0 (slowest) to 4 (fastest).
using miniGameScoreRank = int;

// Scores each pair of the memory game by how quickly its second egg followed the clock's start.
class miniGameTamagoScore {
 public:
  static constexpr int kTotalMax = 999999;
  // The clock stops counting here.
  static constexpr float kClockMax = 36000.0f;

  // Starts a game on the stage: total 0, clock stopped.
  void initScore(miniGameTamagoStage* stage);
  // Starts the clock from 0.
  void setFirstTouch();
  // Scores a pair found at the clock's time and the stage's count, adds it to the total and stops the clock.
  void setSecondTouch();
  // Points of the last pair.
  int getScore() const { return mScore; }
  // Rank of the last pair.
  miniGameScoreRank getRank() const { return mRank; }
  int getTotalScore() const { return mTotalScore; }
  // Advances the clock while it runs, by dt seconds.
  void update(float dt);

 private:
  int mTotalScore = 0;
  int mScore = 0;
  miniGameScoreRank mRank = 0;
  miniGameTamagoStage* mStage = nullptr;
  int mIsRunning = 0;
  float mTime = 0.0f;
};
