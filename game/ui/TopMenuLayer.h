#pragma once

#include <map>
#include <memory>

#include "engine/node/Layer.h"
#include "engine/ui/Widget.h"
#include "game/ui/TopMenuScenes.h"

namespace engine {
class CallFunc;
class Label;
class MenuItem;
class Sprite;
class TimelineAction;
}  // namespace engine
class InfoDialog;
class RadioMenu;

// One button of the bar: its menu item and the three images shown over it.
struct tagMenuButton {
  engine::MenuItem* item = nullptr;
  engine::Node* btnOff = nullptr;
  engine::Node* btnOn = nullptr;
  engine::Node* btnNot = nullptr;
};

// The main scenes' menu bar: five buttons that change scenes, the coins and bills, the news button that
// refreshes the news and opens the news window, and "new" badges on the pot and other buttons. A scene
// button or a news tap makes the bar busy (every later tap is ignored) until the scene changes or the
// news window or the network notice has closed.
class TopMenuLayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "common/menu/brindo2_mainmenu_1.json";
  static constexpr int kBadgeZOrder = 1500;

  // leaveHook (retained; may be null) runs just before the bar changes scenes; status is the scene's own
  // button; with start true the own button shows at rest instead of playing its timeline. Null when the
  // layout cannot be loaded.
  static TopMenuLayer* create(engine::CallFunc* leaveHook, ETopMenuLayerStatus status, bool start);
  ~TopMenuLayer() override;
  using engine::Layer::init;
  bool init(engine::CallFunc* leaveHook, ETopMenuLayerStatus status, bool start);

  // A scene button: ignored while busy or when the button has no scene; otherwise sound effect 1, the
  // leave hook, and a plain replacement by the button's scene.
  void onClickMainMenu(engine::Ref* sender);
  // The news layout's touch handlers.
  void onClickInfoButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void onClickInfoNewButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void updateCoin();
  void updateBill();
  // Shows n coins, while a scene counts coins up.
  void dispCoin(int n);
  // Hides or shows the news layout, the buttons, the strip behind them and every badge.
  void buttonHidden(bool hide);
  void setRadioItemEnabled(ETopMenuLayerStatus status, bool enabled);
  tagMenuButton getOtherButton() const { return getButton(ETopMenuLayerStatus_Etc); }
  // A copy of the status's button; empty for an unknown status.
  tagMenuButton getButton(ETopMenuLayerStatus status) const;
  // With the news switch off every news widget is hidden; otherwise enabled shows the news button (new or
  // plain, by chkInfoNew) and "post", disabled shows "btn_not" and "post_not".
  void setInfoButtonEnabled(bool enabled);
  void addExclamation(ETopMenuLayerStatus status);
  // Creates the badge when it is to be shown and does not exist yet.
  void setVisibleExclamation(ETopMenuLayerStatus status, bool visible);
  // Whether any news item is unread; shows "info_new" then, else the plain news button.
  bool chkInfoNew();

  bool isBusy() const { return mBusy; }
  ETopMenuLayerStatus getStatus() const { return mStatus; }
  engine::ui::Widget* getInfoLayout() const { return mInfoLayout; }
  engine::Label* getCoinLabel() const { return mCoinLabel; }
  engine::Label* getBillLabel() const { return mBillLabel; }
  engine::Sprite* getExclamation(ETopMenuLayerStatus status) const;
  InfoDialog* getInfoDialog() const { return mInfoDialog; }

 protected:
  TopMenuLayer() = default;

 private:
  void initButtons(engine::ui::Widget* layout);
  void initInfo();
  // The coin and bill labels on the money image.
  void initMoney(engine::Node* money);
  void initBadges();
  engine::ui::Widget* infoChild(const char* name) const;
  void startNewsDownload();
  void onNewsDownloaded(bool ok);
  void onNewsClosed();

  engine::CallFunc* mLeaveHook = nullptr;
  ETopMenuLayerStatus mStatus = ETopMenuLayerStatus_Yokeijo;
  bool mStart = false;
  bool mBusy = false;
  bool mDownloading = false;
  engine::TimelineAction* mCurrentAction = nullptr;
  engine::TimelineAction* mInfoAction = nullptr;
  InfoDialog* mInfoDialog = nullptr;
  engine::Layer* mButtonLayer = nullptr;
  engine::Node* mStrip = nullptr;
  RadioMenu* mMenu = nullptr;
  engine::ui::Widget* mInfoLayout = nullptr;
  engine::Label* mCoinLabel = nullptr;
  engine::Label* mBillLabel = nullptr;
  std::map<ETopMenuLayerStatus, tagMenuButton> mButtons;
  std::map<ETopMenuLayerStatus, engine::Sprite*> mExclamations;
  // Handed weakly to the callbacks that may outlive the bar (the download, the network notice).
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
