#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/ui/TimelineHold.h"

namespace engine {
class MenuItemLabel;
class Ref;
class Scene;
}  // namespace engine
class miniGameYokeijoEgg;

// The catching game built from the eggs lying on the farm's floors: they are thrown in from above in random
// order and fall with some drift and spin; a tap on the band near the bottom catches every falling egg
// close to it. A hidden tuning panel changes the spawn chance, spawn interval, fall speed and drift. No
// reward, and no saved data changes.
class miniGameYokeijoScene : public BaseLayer {
 public:
  static constexpr const char* kLayout =
      "Scene/miniGameYokeijo/brindo2_egggame_ui_1/brindo2_egggame_ui_1.json";
  static constexpr const char* kLayoutFile = "brindo2_egggame_ui_1.json";
  // Names of the panel's items.
  static constexpr const char* kEggsLeft = "eggs_left";
  static constexpr const char* kEggsCaught = "eggs_caught";
  static constexpr const char* kDebugSwitch = "debug_mode";
  static constexpr float kBandBottom = 229;
  static constexpr float kBandTop = 369;
  static constexpr float kCatchY = 299;
  static constexpr float kCatchDistance = 105;
  static constexpr float kMissY = 158;
  static constexpr float kGoneY = -141;
  // The slowest fall the panel allows, so that every egg leaves the screen.
  static constexpr int kMinFallSpeed = 1;

  // A scene holding create(); null when the layout cannot be loaded.
  static engine::Scene* createScene();
  static miniGameYokeijoScene* create();
  using BaseLayer::init;
  bool init() override;
  void update(float dt) override;

  // The player's music, then back to the farm.
  void onClickClose(engine::Ref* sender);
  // The catch at a touch point; points outside the band are ignored.
  bool onCatch(const engine::Vec2& point);

  const std::vector<EItemTamago>& getQueue() const { return mQueue; }
  int getNextIndex() const { return mNext; }
  const std::vector<miniGameYokeijoEgg*>& getLiveEggs() const { return mEggs; }
  int getCaughtCount() const { return mCaught; }
  int getSpawnChance() const { return mSpawnChance; }
  int getSpawnInterval() const { return mSpawnInterval; }
  int getFallSpeed() const { return mFallSpeed; }
  int getDriftWidth() const { return mDriftWidth; }
  // The twelve tuning items (value labels and buttons) in panel order.
  const std::vector<engine::MenuItemLabel*>& getTuningItems() const { return mTuningItems; }

 protected:
  miniGameYokeijoScene() = default;

 private:
  struct Tuning;
  void buildQueue();
  void buildPanel();
  void throwNext();
  void moveEggs();
  // An armature that removes itself when its movement is done, its bottom middle at `position`.
  void addEffect(const char* armature, const char* movement, const engine::Vec2& position);
  void toggleTuning();

  int mNext = 0;
  std::vector<miniGameYokeijoEgg*> mEggs;
  std::vector<EItemTamago> mQueue;
  engine::MenuItemLabel* mLeftLabel = nullptr;
  engine::MenuItemLabel* mCaughtLabel = nullptr;
  int mCaught = 0;
  int mSpawnChance = 75;
  int mFrame = 0;
  int mSpawnInterval = 30;
  int mFallSpeed = 8;
  int mDriftWidth = 0;
  TimelineHold mLineWait;
  TimelineHold mLineAct;
  int mExcellent = 24;
  int mGreat = 47;
  std::vector<engine::MenuItemLabel*> mTuningItems;
};
