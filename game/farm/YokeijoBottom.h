#pragma once

#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class Armature;
}
class YokeijoBottomCunt;

// The bottom strip of the farm: the harvest total as a split-flap counter and the sleeping queen chicken.
// It runs its own per-frame update (flips, then updateHarvestNumber) while in the scene; nothing else
// needs to call it.
class YokeijoBottom : public engine::Layer {
 public:
  static constexpr int kMaxDigits = 8;

  static YokeijoBottom* create();

  // Gives the slots the digits of the save's harvest total when it changed, adding slots for new digits
  // (they start at 0 and flip up) and dropping slots a shorter total no longer has.
  void updateHarvestNumber();

  const std::vector<YokeijoBottomCunt*>& getSlots() const { return mSlots; }
  int getShownTotal() const { return mShownTotal; }
  // Null when the queen's armature is not registered.
  engine::Armature* getQueen() const { return mQueen; }

  void onEnter() override;
  void update(float dt) override;

 protected:
  YokeijoBottom() = default;
  bool init() override;

 private:
  // The total's decimal digits, most significant first, without leading zeros; 0 gives {0}.
  static std::vector<int> digitsOf(int total);
  void addSlot(int shown, int target);

  engine::Armature* mQueen = nullptr;
  std::vector<YokeijoBottomCunt*> mSlots;
  float mBaseline = 0;
  int mShownTotal = 0;
};
