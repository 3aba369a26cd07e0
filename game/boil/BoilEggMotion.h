#pragma once

#include <functional>
#include <vector>

class BoilEgg;

// The motion of the eggs in the pot, one step per frame: a new egg falls in from the top, splashes, sinks
// while tipping over, then bobs in the rolling boil around its wandering border line, pushed apart from the
// other eggs; a thrown-away egg jumps out sideways.
class BoilEggMotion {
 public:
  using EggCallback = std::function<void(BoilEgg*)>;

  static constexpr float kSpawnY = 1136;
  static constexpr float kFallSpeed = 20;
  static constexpr float kSplashY = 800;
  static constexpr float kPushRange = 128;
  static constexpr float kMaxSpeed = 57.6f;

  // turnEnded: called when a sinking egg has tipped over and starts bobbing. jumpEnded: called when a
  // thrown-away egg has left the pot (the owner removes it then). Either may be empty.
  BoilEggMotion(EggCallback turnEnded, EggCallback jumpEnded);

  // One frame of `egg` among `eggs` (the pot's eggs in slot order, `egg` among them). Eggs that are gone
  // do not move. Random draws, in this order: bob border, then x speed, then y speed (sink: x speed only).
  void updateEgg(BoilEgg* egg, const std::vector<BoilEgg*>& eggs) const;
  // The splash on an egg that hits the water: an 8-frame sheet animation rising for 0.5 s, then removed.
  static void createWater(BoilEgg* egg);

 private:
  void startTurn(BoilEgg* egg) const;
  void startJump(BoilEgg* egg) const;

  EggCallback mTurnEnded;
  EggCallback mJumpEnded;
};
