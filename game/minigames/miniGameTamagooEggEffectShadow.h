#pragma once

#include "engine/node/Sprite.h"

namespace engine {
class Armature;
}

// An egg's shadow on the field: the armature "brindo2_game_shade", grown as the egg lands and shrunk as
// it flies off.
class miniGameTamagooEggEffectShadow : public engine::Sprite {
 public:
  static constexpr const char* kArmatureName = "brindo2_game_shade";

  // Null when the armature is not registered.
  static miniGameTamagooEggEffectShadow* create();
  // The movement "shade_in".
  void startActionShadowFall();
  // The movement "shade_out".
  void startActionShadowLaunch();
  engine::Armature* getArmature() const { return mArmature; }

 protected:
  miniGameTamagooEggEffectShadow() = default;
  bool init() override;

 private:
  engine::Armature* mArmature = nullptr;
};
