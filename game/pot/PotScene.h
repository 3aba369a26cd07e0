#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Sprite.h"
#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/pot/BillGetDialog.h"
#include "game/pot/PageDrag.h"
#include "game/pot/PotType.h"
#include "game/util/Clock.h"

namespace engine {
class Event;
class Label;
class LayerColor;
class Menu;
class MenuItem;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
class TimelineAction;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine
struct DialogData;
class LabelEx;
class Pot;
class PotEvent;
class PotTutorial;
class RadioMenu;
class RecordDialog;
class TopMenuLayer;

// The collection screen: the player's pots one page each, with their front, hidden and secret sides,
// the pot used for boiling, the record window and screenshot posts. Before it becomes interactive it plays
// the pot events that are due; on entry it may offer the review or share reward.
class PotScene : public BaseLayer, public PlatformIF::TweetCallback, public PlatformIF::LineCallback {
 public:
  static constexpr float kNameX = 320;
  static constexpr float kNameY = 851;
  static constexpr float kEggTouchSlop = 5;
  static constexpr const char* kCompleteLayout = "common/event/brindo2_complete.json";
  static constexpr const char* kUraPotLayout = "common/event/brindo2_urapot.json";
  static constexpr const char* kNewPotLayout = "common/event/brindo2_newpot.json";
  // Where a hidden pot's event puts its pointer at the side tabs.
  static constexpr float kTabPointerX = 320;
  static constexpr float kTabPointerY = 280;
  // The red count of the needed-count notice.
  static constexpr const char* kNeededCountName = "needed_count";

  // Sends the page view and returns a scene holding the screen on side 0 front, 1 hidden or 2 secret.
  static engine::Scene* createScene(int side);
  static PotScene* create(EPotType side);
  using BaseLayer::init;
  bool init(EPotType side);
  // Withdraws itself from the post holders and drops the event pictures from the texture cache.
  ~PotScene() override;

  // The pot's name; empty for a kind outside 0-9.
  static std::string getPotName(EItemPot kind);
  // Pots 0-9 map to hidden pots 0-9, anything else to EItem_UraPot_Max.
  static EItemUraPot getUraPotKind(EItemPot kind);

  // The pot of that kind and side, made on first use; the secret side shares the front pots.
  Pot* getPot(EItemPot kind, EPotType side);
  // Hides the current pot and makes the pot of that kind and side current.
  void changeEventPot(EItemPot kind, EPotType side);

  void onEnter() override;
  void update(float dt) override;

  // The controls for the current pot: use button, tabs, previous button and the remaining count.
  void updateUi();
  void changePotAction(EPotType side);
  void showNextPage();
  void showPrevPage();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onClickUse();
  void onClickRecord();
  void onClickTwitter();
  void onClickLine();
  void onClickTabMaruhi();
  void onClickTabOmote();
  void onClickTabUra();
  void onTweetFinised(bool success) override;
  void onLineFinised(bool success) override;

  // For tests and the screens around it.
  Pot* getCurrentPot() const { return mCurrentPot; }
  PotEvent* getPotEvent() const { return mEvent.get(); }
  int getEventStep() const { return mEventStep; }
  bool isBusy() const { return mBusy; }
  PotTutorial* getTutorial() const { return mTutorial; }
  TopMenuLayer* getMenuBar() const { return mMenuBar; }
  engine::MenuItemImage* getUseButton() const { return mUse; }
  engine::MenuItemImage* getRecordButton() const { return mRecord; }
  engine::MenuItemImage* getPrevButton() const { return mPrev; }
  engine::MenuItemImage* getNextButton() const { return mNext; }
  engine::Node* getCompleteMark() const { return mComplete; }
  engine::Node* getRemainLayer() const { return mRemain; }
  engine::Label* getRemainLabel() const { return mRemainLabel; }
  RadioMenu* getTabs() const { return mTabs; }
  engine::Node* getEventLayer() const;
  engine::Sprite* getPotNameSprite(EItemPot kind) const;
  void setBillGetType(EBillGetType kind) { mBillGetType = kind; }
  EBillGetType getBillGetType() const { return mBillGetType; }
  BillGetDialog* getBillGetDialog() const { return mBillGetDialog; }

 protected:
  PotScene() = default;

 private:
  // The pieces of a hidden-pot or new-pot event window that the steps reuse.
  struct EventPanel {
    engine::ui::Widget* layout = nullptr;
    engine::Sprite* pot = nullptr;
    engine::Sprite* name = nullptr;
    LabelEx* message = nullptr;
    engine::Node* glow = nullptr;
  };

  Pot* createPot(EItemPot kind, EPotType side);
  engine::Sprite* createPotName(EItemPot kind);
  void createButtons();
  void createRemain();
  void setControlsVisible(bool visible);
  void startPot(EPotType side);
  void rollBillGet();

  // The event steps, one call per frame while their event is current.
  void updateEventComp(EPotType side);
  void updateEventGetUraPot(EItemPot uraPot);
  void updateEventGetPot(EItemPot pot);
  void finishEventStep();
  void showControls();
  // Fills and shows an event window: the pot dropping in, its name and the message.
  void openEventPanel(EventPanel& panel, EItemPot kind, bool ura, const std::string& message);
  void onEventOk();
  void hideCurrentPot();
  // Loads the window once (fresh: anew); false, with the event finished, when it cannot be loaded.
  bool loadEventPanel(EventPanel& panel, const char* file, bool fresh);
  // Makes the pot of that kind and side current with its name shown.
  void showEventPot(EItemPot kind, EPotType side);
  // A step dialog whose end sets the sub-step to `after`; presentRow plays the bill sound (-1 none).
  void addEventDialog(const std::vector<DialogData>& rows, int after, int presentRow);
  void addTabPointer();

  void createPotRadioButton();
  engine::MenuItemImage* addTab(const char* normal, const char* selected, float x, void (PotScene::*click)());
  void addGetMubboNum(engine::Node* tab, int held, int total);
  void addExclamation(engine::Node* tab);
  bool hasUnseen(EItemPot kind, bool ura) const;
  // Puts the selection back on the tab of the current side.
  void selectCurrentTab();

  void bounceBack();
  void turnPage(EItemPot target, float direction);
  void updateRecordButton(EItemPot kind, EPotType side);
  void addParticle(EItemPot kind);
  void removeParticle(EItemPot kind);
  void onBillGot(bool ok, int bills);

  TopMenuLayer* mMenuBar = nullptr;
  engine::Sprite* mBackground = nullptr;
  engine::MenuItemImage* mPrev = nullptr;
  engine::MenuItemImage* mNext = nullptr;
  engine::MenuItemImage* mUse = nullptr;
  engine::MenuItemImage* mRecord = nullptr;
  engine::MenuItemImage* mTwitter = nullptr;
  engine::MenuItemImage* mLine = nullptr;
  RadioMenu* mTabs = nullptr;
  engine::MenuItem* mSelectedTab = nullptr;
  engine::Sprite* mLockUra = nullptr;
  engine::Sprite* mLockMaruhi = nullptr;
  engine::Sprite* mTutorialPointer = nullptr;
  engine::Sprite* mComplete = nullptr;
  engine::Node* mRemain = nullptr;
  engine::Label* mRemainLabel = nullptr;
  std::unique_ptr<PotEvent> mEvent;
  int mEventStep = 0;
  engine::LayerColor* mCompLayer = nullptr;
  EventPanel mUraPanel;
  EventPanel mNewPanel;
  EventPanel* mOpenPanel = nullptr;
  Pot* mCurrentPot = nullptr;
  std::map<EItemPot, Pot*> mOmotePots;
  std::map<EItemPot, Pot*> mUraPots;
  std::map<EItemPot, engine::Sprite*> mPotNames;
  std::map<EItemPot, engine::Node*> mParticles;
  bool mBusy = false;
  PageDrag mDrag;
  bool mShareEnabled = true;
  RecordDialog* mRecordDialog = nullptr;
  EBillGetType mBillGetType = static_cast<EBillGetType>(0);
  BillGetDialog* mBillGetDialog = nullptr;
  PotTutorial* mTutorial = nullptr;
};
