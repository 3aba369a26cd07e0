/*
 * Turns the time between a pair's two touches into a rank and points. setFirstTouch zeroes the
 * clock, update advances it, and setSecondTouch reads it together with the stage's count, taken as
 * 0 without a stage.
 */
#include "game/minigames/miniGameTamagoScore.h"

#include "game/minigames/miniGameTamagoStage.h"

namespace {

// Pair time bands, fastest first: found in less than `below` seconds gives the rank and multiplier.
struct TimingBand {
  float below;
  miniGameScoreRank rank;
  float multiplier;
};

constexpr TimingBand kBands[] = {
    {0.5f, 4, 2.0f},
    {1.0f, 3, 1.7f},
    {1.5f, 2, 1.5f},
    {2.0f, 1, 1.2f},
};
constexpr TimingBand kSlowest = {0.0f, 0, 1.0f};

const TimingBand& bandFor(float t) {
  for (const TimingBand& band : kBands) {
    if (t < band.below) return band;
  }
  return kSlowest;
}

}  // namespace

void miniGameTamagoScore::initScore(miniGameTamagoStage* stage) {
  mStage = stage;
  mTotalScore = 0;
  mIsRunning = 0;
}

void miniGameTamagoScore::setFirstTouch() {
  mTime = 0.0f;
  mIsRunning = 1;
}

void miniGameTamagoScore::setSecondTouch() {
  const int stageCnt = mStage ? mStage->getStageCnt() : 0;
  const TimingBand& band = bandFor(mTime);
  // At stage count 5 the base is 150, so a pair found in 1.2 s scores 150 * 1.5 = 225.
  const float base = static_cast<float>(stageCnt * 10 + 100);
  mRank = band.rank;
  mScore = static_cast<int>(base * band.multiplier);
  // Comparing with the room left keeps the total at or below kTotalMax.
  mTotalScore = mScore <= kTotalMax - mTotalScore ? mTotalScore + mScore : kTotalMax;
  mIsRunning = 0;
}

void miniGameTamagoScore::update(float dt) {
  if (mIsRunning && mTime < kClockMax) mTime += dt;
}
