#pragma once

#include "engine/node/Sprite.h"
#include "game/minigames/miniGameTamagoScore.h"

// The points of a matched pair rising over it with their timing badge: they fade in over 125 ms, stand,
// and fade out until 1333 ms. The scene steps it with update(dt) and starts it at most once.
class miniGameTamagooEggEffect : public engine::Sprite {
 public:
  static constexpr float kInMs = 125.0f;
  static constexpr float kOutStartMs = 1208.33f;
  static constexpr float kEndMs = 1333.33f;

  static miniGameTamagooEggEffect* create();

  // Shows points (three digits at least, four from 1000) and the badge of rank (none for rank 0).
  void startAction(int points, miniGameScoreRank rank);
  void update(float dt) override;
  bool isEffectRunning() const { return mRunning; }
  // The badge; null before the start and for rank 0.
  engine::Sprite* getBadge() const { return mBadge; }
  // The digit sprites shown, highest place first.
  std::vector<engine::Sprite*> getDigits() const;

 protected:
  miniGameTamagooEggEffect() = default;

 private:
  void place(float digitsY, float badgeY, int opacity);

  engine::Sprite* mBadge = nullptr;
  bool mRunning = false;
  float mClock = 0;
  engine::Sprite* mDigits[4] = {};  // ones, tens, hundreds, thousands
  engine::Sprite* mLabel = nullptr;
};
