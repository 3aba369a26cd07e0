#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"

namespace engine {
class Sprite;
}
class TopMenuLayer;

// The steps of the first visit to the pot scene.
enum EPotTutoStep : int {
  EPotTutoStep_Explain = 1,
  EPotTutoStep_PointMubbo,
  EPotTutoStep_RemovePointer,
  EPotTutoStep_Rewards,
  EPotTutoStep_PointMenu,
  EPotTutoStep_End,
};

// The first visit's guide: explains the pot, points at its first character until its card has been
// opened and closed, explains the rewards and points at the menu bar's boil button. While it runs only the
// pot button and, at the end, the boil button of the bar respond.
class PotTutorial : public engine::Layer {
 public:
  static constexpr const char* kPointer = "tutorial_icon_01.png";

  // Null once the pot tutorial is done.
  static PotTutorial* create(TopMenuLayer* menu);
  using engine::Layer::init;
  bool init(TopMenuLayer* menu);

  // The character to point at and where it is seen; EItemMubbo_Max skips pointing at it.
  void setMubbo(EItemMubbo mubbo, const engine::Vec2& worldPosition);
  EPotTutoStep getTutoStep() const;
  // Goes on to the next step; the pot calls it when the first card closes.
  void nextStep();
  engine::Sprite* getPointer() const { return mPointer; }

  void onEnter() override;
  void update(float dt) override;

 protected:
  PotTutorial() = default;

 private:
  void addPointer(const engine::Vec2& at);
  void removePointer();
  void advance();

  std::vector<EPotTutoStep> mSteps;
  int mIndex = 0;
  bool mWaiting = false;
  engine::Sprite* mPointer = nullptr;
  TopMenuLayer* mMenu = nullptr;
  EItemMubbo mMubbo = EItemMubbo_Max;
  engine::Vec2 mPosition;
};
