#pragma once

#include "engine/node/Sprite.h"
#include "game/data/SaveDataEnums.h"
#include "game/pot/PotType.h"
#include "game/util/Clock.h"

// A held character standing in its pot as an egg: it squash-jumps every 20 to 30 seconds and now and then
// speaks, while playing. An unseen character wears a "new" badge.
class PotEgg : public engine::Sprite {
 public:
  static constexpr int kNewMarkTag = 100;
  static constexpr float kVoiceChance = 0.15f;

  // count is the pot's number of characters; the eggs of one pot start their jumps staggered over one
  // period by now.
  static PotEgg* create(EItemMubbo mubbo, time64 now, EPotType side, int count);
  bool init() override;

  EItemMubbo getMubboKind() const { return mMubbo; }
  EPotType getPotType() const { return mSide; }
  void setPlaying(bool playing) { mPlaying = playing; }
  bool isPlaying() const { return mPlaying; }
  int getFramesToJump() const { return mFrames; }
  // The squash-jump, ending at the character's pot rotation.
  void startAction();

  void onEnter() override;
  void update(float dt) override;

 protected:
  PotEgg(EItemMubbo mubbo, time64 now, EPotType side, int count);

 private:
  // 20 to 30 seconds of frames.
  static float period();

  EItemMubbo mMubbo;
  EPotType mSide;
  bool mPlaying = true;
  int mFrames = 0;
};
