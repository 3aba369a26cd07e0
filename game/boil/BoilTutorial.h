#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class Armature;
class Node;
class Sprite;
}  // namespace engine
class LabelEx;
class TopMenuLayer;

// The steps of the boiling tutorial.
enum EBoilTutoStep : int {
  EBoilTutoStep_None = 0,
  EBoilTutoStep_Turn = 1,
  EBoilTutoStep_Greeting = 2,
  EBoilTutoStep_OpenEggMenu = 3,
  EBoilTutoStep_DropEgg = 4,
  EBoilTutoStep_BoilTalk = 5,
  EBoilTutoStep_BoilEffect = 6,
  EBoilTutoStep_BoilDone = 7,
  EBoilTutoStep_PeelTalk = 8,
  EBoilTutoStep_WaitPeel = 9,
  EBoilTutoStep_PotTalk = 10,
  EBoilTutoStep_GoPot = 11,
  EBoilTutoStep_NoEggTalk = 12,
  EBoilTutoStep_GoFarm = 13,
  EBoilTutoStep_End = 14,
};

// The first game's guide on the boiling screen: the navigator stands in one place and, in balloons the
// player taps through, shows how to drop an egg, boils it at once, has it peeled and sends the player to
// the pot screen and the farm. The steps left are built from the save's tutorial flags each time, so a
// visit goes on where the last one stopped; the scene drives the steps that need its menus.
class BoilTutorial : public engine::Layer {
 public:
  static constexpr const char* kArmatureFile = "Scene/boil/navi_char/brindo2_navicara.ExportJson";
  static constexpr const char* kArmatureName = "brindo2_navicara";

  // The tutorial over the menu bar (not owned), or null when nothing is left to teach.
  static BoilTutorial* create(TopMenuLayer* menu);
  // The steps left for the save's flags and the number of eggs in the pot: every list can be played to
  // its end, whatever step the last visit stopped at.
  static std::vector<EBoilTutoStep> buildSteps(int eggsInPot);

  EBoilTutoStep getTutoStep() const;
  void nextStep();
  bool isStarted() const { return mStarted; }
  void removeArrow();
  // Shows (true) or hides the layer that takes every touch.
  void setTouchEnable(bool enabled);
  bool isTouchEnabled() const;
  void showMessage(const std::vector<std::string>& lines);
  void closeMessage();

  const std::vector<EBoilTutoStep>& getSteps() const { return mSteps; }
  engine::Armature* getArmature() const { return mArmature; }
  engine::Sprite* getArrow() const { return mArrow; }
  engine::Sprite* getBalloon() const { return mBalloon; }
  LabelEx* getBalloonLabel() const { return mLabel; }
  bool isReady() const { return mReady; }
  // A tap on the touch-blocking layer: the next line of the talk, once the shown one has faded in.
  void onTap();

  void update(float dt) override;
  void onEnter() override;

 protected:
  BoilTutorial() = default;
  bool initWithMenu(TopMenuLayer* menu);

 private:
  void startStep(EBoilTutoStep step);
  // Runs `then` after `delay` seconds, unless the tutorial has gone.
  void after(float delay, const std::function<void()>& then);
  void showArrow(const char* image, float x, float y, float dx, float dy);
  void setMenuEnabled(bool enabled);
  void showLine();
  void placeLabel();

  std::vector<EBoilTutoStep> mSteps;
  size_t mIndex = 0;
  bool mStarted = false;
  engine::Sprite* mArrow = nullptr;
  TopMenuLayer* mMenu = nullptr;
  engine::Node* mTouchBlock = nullptr;
  engine::Armature* mArmature = nullptr;
  engine::Sprite* mBalloon = nullptr;
  engine::Sprite* mNextMark = nullptr;
  LabelEx* mLabel = nullptr;
  std::vector<std::string> mLines;
  size_t mLine = 0;
  bool mReady = false;
};
