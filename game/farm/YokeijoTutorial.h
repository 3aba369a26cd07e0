#pragma once

#include <vector>

#include "game/data/SaveDataEnums.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
struct DialogData;
class YokeijoScene;

// The farm's first-visit guide: starter eggs, the tong, a second floor, a second chicken and the
// notification switch, ending with the reward and the tutorial quest; afterwards three one-time tips.
// The state is derived again from the save's farm tutorial flags whenever the farm is built.
class YokeijoTutorial {
 public:
  enum State : int {
    kStarterEggs = 0,
    kHarvestTalk = 1,
    kHarvestWait = 2,
    kHarvestShow = 3,
    kHarvestDone = 4,
    kFloorWait = 5,
    kFloorAdded = 6,
    kHireWait = 7,
    kHired = 8,
    kAlarmWait = 9,
    kAlarmAnswered = 10,
    kDialogOpen = 11,
    kOver = 12,
    kTips = 13,
  };
  // The markers' tags: over the harvest button, the add-floor strip, floor 0 and the notification button.
  static constexpr int kHarvestMarker = 3, kFloorMarker = 4, kHireMarker = 6, kAlarmMarker = 8;

  explicit YokeijoTutorial(YokeijoScene& scene) : mScene(scene) {}

  // At the end of building: the state from the save, and the menu bar locked until the quest is done.
  void start();
  // One frame of the guide, or of the tips once the quest is done.
  void update();
  int getState() const { return mState; }
  // Whether the tutorial quest is achieved, which unlocks the whole farm.
  static bool isDone();

  // The gates of the controls while the tutorial runs.
  bool allowsHarvest() const;
  bool allowsAddFloor() const;
  bool allowsFloorTap(int floorIndex) const;
  bool allowsAlarm() const;
  void setAlarmAnswered() { mAlarmAnswered = true; }

  // The marker in the scroll view went with it; the next one is made anew.
  void forgetScrollMarker();
  // The marker over the harvest button hides while the tong is out.
  void setHarvestMarkerVisible(bool visible);
  engine::Sprite* getMarker() const { return mMarker; }
  engine::LayerColor* getBand() const { return mBand; }
  engine::Sprite* getText() const { return mText; }

 private:
  static bool flag(ETutorialYokeijo step);
  static void setFlag(ETutorialYokeijo step);
  // The rows shown one after another after `delay` seconds (taking the harvest hint away first when
  // `clearHint`); `then` runs at their end.
  void talk(float delay, const std::vector<const DialogData*>& rows, void (YokeijoTutorial::*then)(),
            bool clearHint = false);
  void removeMarker();
  // A bobbing marker of that picture and tag at `at` in `parent`, at z 12.
  void addMarker(const char* image, int tag, float x, float y, bool inScroll);
  void onHarvestTalkEnd();
  void addHarvestHint();
  // The hand in the scroll view over floor 0, at that share of its height less `drop`.
  void addFloorMarker(int tag, float heightShare, float drop);
  void removeHarvestHint();
  void afterHarvestTalk();
  void afterFloorTalk();
  void afterHireTalk();
  void afterAlarmTalk();
  void giveReward();
  void endTip();
  bool showTip();

  YokeijoScene& mScene;
  int mState = kStarterEggs;
  engine::LayerColor* mBand = nullptr;
  engine::Sprite* mText = nullptr;
  engine::Sprite* mMarker = nullptr;
  bool mAlarmAnswered = false;
  // The tip on screen: its flag, and the floor whose food ran out for the food tip (-1 for none).
  ETutorialYokeijo mTip = ETutorialYokeijo_Max;
  int mTipFloor = -1;
};
