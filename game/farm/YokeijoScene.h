#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/farm/YokeijoTutorial.h"
#include "game/ui/IFUIScrollView.h"

namespace engine {
class Armature;
class Event;
class Layer;
class LayerColor;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class TimelineAction;
class Touch;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine
class FloorDetailDialog;
class TapjoyDialog;
class TopMenuLayer;
class YokeijoBottom;
class YokeijoFloor;
class YokeijoHelpDialog;
class YokeijoTop;

// The chicken farm: the floors stacked in a scroll view between the bottom strip and the add-floor strip,
// the egg tong that harvests while the harvest button is held, the stock counters shown meanwhile, the
// chatter loop, the harvest-quest cut-in, the floor, add-floor, notification and help dialogs, and the
// first visit's tutorial.
class YokeijoScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/Yokeijo/json/brindo2_ykj_1.json";
  static constexpr const char* kLayoutFile = "brindo2_ykj_1.json";
  static constexpr const char* kCutinLayout = "Scene/Yokeijo/brindo2_ykj_cutin_1/brindo2_ykj_cutin_1.json";
  static constexpr const char* kCutinFile = "brindo2_ykj_cutin_1.json";
  static constexpr const char* kHarvestButton = "ykj_bottom_syukaku";
  static constexpr const char* kHelpButton = "ykj_help_00";
  static constexpr const char* kAlarmOn = "alarm_on_button";
  static constexpr const char* kAlarmOff = "alarm_off_button";
  static constexpr const char* kChallenge = "challenge";
  static constexpr int kEggKinds = 8;
  static constexpr int kNoQuest = 60;
  static constexpr int kFadeZOrder = 19;

  ~YokeijoScene() override;

  // The farm in a new scene, after the page view.
  static engine::Scene* createScene(bool start);
  // Null when the layout or the menu bar cannot be loaded.
  static YokeijoScene* create(bool start);
  using BaseLayer::init;
  // The base's initialiser, taking the start flag (the base runs with its banner placeholder).
  bool init(bool start) override;

  void dragTong();
  void unDragTong();
  // Rebuilds the floors, strips and background tiles from the save.
  void makeScrollview();
  // Refreshes the egg-count digits; `initial` skips the count-up timelines.
  void setTamagoCnt(bool initial);
  // Leaves for the mole game behind a closing egg wipe.
  void startGameTamago();

  void onAddFloor();
  void onFloorTapped(int index);
  void onClickAlarm(bool on);
  void onClickHelp();
  void onClickChallenge();

  const std::vector<YokeijoFloor*>& getFloors() const { return mFloors; }
  YokeijoBottom* getBottom() const { return mBottom; }
  YokeijoTop* getTop() const { return mTop; }
  TopMenuLayer* getMenu() const { return mTopMenu; }
  engine::ui::Widget* getLayout() const { return mLayout; }
  engine::ui::Widget* getCutinLayout() const { return mCutinLayout; }
  engine::ui::ScrollView* getScrollView() const { return mScrollView; }
  IFUIScrollView& getScroll() { return mScroll; }
  engine::Sprite* getTong() const { return mTong; }
  FloorDetailDialog* getFloorDialog() const { return mFloorDialog; }
  TapjoyDialog* getOfferDialog() const { return mOfferDialog; }
  engine::ParticleSystem* getSparkle() const { return mSparkle; }
  int getCutinState() const { return mCutinState; }
  int getLoopLevel() const { return mLoopLevel; }
  int getShownCoins() const { return mShownCoins; }
  bool isFading() const { return mFading; }
  float getViewHeight() const { return mViewHeight; }
  float getBackgroundHeight() const { return mBackgroundHeight; }
  YokeijoTutorial& getTutorial() { return *mTutorial; }

  void update(float dt) override;

 protected:
  YokeijoScene() = default;

 private:
  friend class YokeijoTutorial;

  engine::ui::Widget* widget(const char* name) const;
  void loadArmatures();
  void initEggList();
  void initControls();
  void initLock();
  void addTouchCatcher();
  void onCatcherBegan(engine::Touch* touch, engine::Event* event);
  void onCatcherMoved(engine::Touch* touch, engine::Event* event);
  void onCatcherEnded(engine::Touch* touch, engine::Event* event);
  // The tong's sweep over one floor's box in view coordinates.
  void sweep(YokeijoFloor* floor, const engine::Vec2& point);
  void addFloorListener(YokeijoFloor* floor, int index);
  void putTongAway();
  void rebuildAllLays();
  void updateLoopSound();
  void updateCoins();
  void updateLock(float dt);
  void scrollWithTong();
  void updateCutin(float dt);
  void onCutinTouched();
  void placeInner(float y);
  void addFloor();
  void runAddFloorFade(bool showTop);
  void showShortOfBills();
  void showOfferDialog();
  void creditOfferBills();

  engine::ui::Widget* mEggIcons[kEggKinds] = {};
  engine::ui::Widget* mEggDigits[kEggKinds] = {};
  engine::TimelineAction* mCountUp[kEggKinds] = {};
  int mShownEggs[kEggKinds] = {100, 100, 100, 100, 100, 100, 100, 100};
  YokeijoTop* mTop = nullptr;
  std::vector<YokeijoFloor*> mFloors;
  YokeijoBottom* mBottom = nullptr;
  TopMenuLayer* mTopMenu = nullptr;
  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mCutinLayout = nullptr;
  engine::TimelineAction* mCutinAction = nullptr;
  bool mTouched = false;
  engine::Layer* mCutinCover = nullptr;
  bool mDragMoved = false;
  engine::ui::ScrollView* mScrollView = nullptr;
  float mViewHeight = 0;
  float mBackgroundHeight = 0;
  engine::Node* mTouchCatcher = nullptr;
  engine::Sprite* mTong = nullptr;
  engine::Armature* mLock = nullptr;
  float mLockTimer = 0;
  bool mLockWaiting = false;
  int mFloorCount = 0;
  bool mTouching = false;
  int mMoveCount = 0;
  IFUIScrollView mScroll;
  int mShownCoins = 0;
  FloorDetailDialog* mFloorDialog = nullptr;
  int mLoopLevel = 0;
  int mTouchedFloor = 0;
  std::unique_ptr<YokeijoTutorial> mTutorial;
  int mCutinState = 0;
  int mCutinQuest = kNoQuest;
  float mSavedInner = 0;
  float mCutinTimer = 0;
  bool mFading = false;
  bool mScrollDownArmed = false;
  bool mShowTopAfterRebuild = false;
  engine::ParticleSystem* mSparkle = nullptr;
  TapjoyDialog* mOfferDialog = nullptr;
  YokeijoHelpDialog* mHelpDialog = nullptr;
};
