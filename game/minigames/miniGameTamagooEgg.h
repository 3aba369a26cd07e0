#pragma once

#include "engine/node/Sprite.h"

namespace engine {
class FiniteTimeAction;
}
class miniGameTamagoStage;

// The egg's position in the current stage pattern (0 to pairs - 1); equal indices make a pair.
using EMiniGameEggStatus = int;

// One egg card of the memory game: a face under a shell, both anchored at the middle of their bottom edge
// at the egg's origin. The scene changes only the shell's opacity (255 closed, 100 see-through, 0 open).
class miniGameTamagooEgg : public engine::Sprite {
 public:
  // Open states, written and read by the scene.
  enum EOpen { kClosed = 0, kOpen = 1, kMatched = 2, kGone = 3 };

  // The egg showing face stage->getPattern()[face]; null when the face index lies outside the pattern.
  static miniGameTamagooEgg* create(EMiniGameEggStatus face, miniGameTamagoStage* stage);

  EMiniGameEggStatus getStatus() const { return mStatus; }
  void setStatus(EMiniGameEggStatus face) { mStatus = face; }
  // The face number shown (0 to 26).
  int getFace() const;
  engine::Sprite* getShell() const { return mShell; }
  int getOpen() const { return mOpen; }
  void setOpen(int open) { mOpen = open; }

  // Sound effect 15 and the 0.45 s wobble, then `then` (may be null).
  void startAction(engine::FiniteTimeAction* then);
  // The voice of the egg's face; nothing for a face outside the table.
  void voicePlay();

 protected:
  miniGameTamagooEgg() = default;
  bool initWithFace(EMiniGameEggStatus face, miniGameTamagoStage* stage);

 private:
  engine::Sprite* mShell = nullptr;
  int mOpen = kClosed;
  EMiniGameEggStatus mStatus = 0;
  miniGameTamagoStage* mStage = nullptr;
};
