#pragma once

#include <map>

#include "engine/ui/Widget.h"
#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Scene;
class Sprite;
namespace ui {
class ScrollView;
}
}  // namespace engine
class QuestDialog;

// The extras menu: a scrolling list of the theater, quests, gallery, how-to-play, chat and settings
// buttons, the recommended-apps button, the small link buttons, and the ad banner that follows the list.
// Several buttons clear a quest the first time, with its popup and badges. The banner shows only while
// the network is up and no dialog is over the screen; the ad background stands in its place otherwise.
class OtherScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/other/brindo2_other_1.json";
  static constexpr const char* kList = "ScrollView_1";
  static constexpr const char* kAdBackground = "ad_bg_00.png";
  static constexpr float kBannerWidth = 600;
  static constexpr float kBannerHeight = 500;

  // Reports the page view; start goes to the menu bar (false: the bar plays its arrival).
  static engine::Scene* createScene(bool start);
  // Null when the layout or the menu bar cannot be loaded.
  static OtherScene* create(bool start);
  ~OtherScene() override;
  using BaseLayer::init;
  bool initWithStart(bool start);

  // Button handlers; act on a tap that ends on the button, not at the end of a drag.
  void onClickTopMenuButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void onClickSmallMenuButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void onClickAdAppButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // Clears a quest reached through this menu: with its popup the first time, silently for a network
  // quest the server holds back.
  void checkQuest(EQuest quest);
  // Gives node its bouncing badge, once.
  void addExclamation(engine::Node* node);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  engine::Sprite* getAdBackground() const { return mAdBackground; }
  engine::Sprite* getBadge(engine::Node* node) const;
  QuestDialog* getQuestDialog() const { return mQuestDialog; }
  ExtrasFrame& getFrame() { return mFrame; }
  // Whether a dialog (of this screen or of the menu bar) is over the screen.
  bool isDialogUp() const;

 protected:
  OtherScene() = default;

 private:
  // Wires the list's buttons, lifts them and puts the ad background below the last one.
  void addButtons();
  // Shows the banner when the network was up at the last look, nothing holds it back and no dialog is
  // up; otherwise the ad background. Acts only on a change unless forced.
  void updateBanner(bool force);
  void followList();

  ExtrasFrame mFrame;
  QuestDialog* mQuestDialog = nullptr;
  engine::ui::ScrollView* mList = nullptr;
  std::map<engine::Node*, engine::Sprite*> mBadges;
  engine::Sprite* mAdBackground = nullptr;
  engine::Node* mQuestButton = nullptr;
  bool mOnline = false;
  bool mBannerHeld = false;
  bool mBannerShown = false;
  float mBannerY = -1;
};
