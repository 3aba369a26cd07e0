#pragma once

#include "game/app/BaseLayer.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine
class RadioMenu;

// The settings screen: music on or off, sound effects on or off, and which of the two music tracks
// plays. The switches reach the save file when the screen is left through "back" or the menu bar.
class SettingScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/setting/brindo2_setting_1.json";
  static constexpr const char* kBgmOnItem = "setting_bgm_on";
  static constexpr const char* kBgmOffItem = "setting_bgm_off";
  static constexpr const char* kSeOnItem = "setting_se_on";
  static constexpr const char* kSeOffItem = "setting_se_off";
  static constexpr int kTracks = 2;

  static engine::Scene* createScene();
  // Null when the layout or the menu bar cannot be loaded.
  static SettingScene* create();
  using BaseLayer::init;
  bool init() override;

  void onClickBgmOn();
  void onClickBgmOff();
  void onClickSeOn();
  void onClickSeOff();
  // Clears the music quest the first time, with its popup and the menu bar's extras badge.
  void showQuestDialog();

  // The other track becomes the stored one and plays while music is on; a stored number that is no
  // track switches to track 0.
  void switchTrack();
  // The track image shown for music number n; null for a number that is no track.
  engine::Node* getTrackImage(int n) const;
  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  SettingScene() = default;

 private:
  // A two-item radio menu (on, off) at row y, with the selection on the item that matches on.
  void addSwitch(float y, bool on, const char* onName, void (SettingScene::*onClick)(), const char* offName,
                 void (SettingScene::*offClick)());
  void leaveBack();

  engine::Node* mTracks[kTracks] = {};
  ExtrasFrame mFrame;
};
