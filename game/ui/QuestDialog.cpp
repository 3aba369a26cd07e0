/*
 * Fills and drives a quest window whose widgets are looked up by name in a loaded layout.
 * initWithQuest attaches the dialog, wires the buttons and saves the layout values that initLayout
 * needs, so it must run first; initLayout can then refill the same dialog for another quest. show
 * starts the pop-in and a timer for the stamp. Close and reward clicks answer through answerOnce,
 * while the list click fades to white and changes the scene. A widget that a lookup does not find
 * is skipped.
 */
#include "game/ui/QuestDialog.h"

#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"

namespace {
constexpr SeType kSeRewardGet = static_cast<SeType>(12);
constexpr SeType kSeStamp = static_cast<SeType>(42);
constexpr float kTutorialRewardFontSize = 35;
constexpr float kTutorialBillX = 240, kTutorialBillY = 495;
constexpr float kCoinX = 300, kBillX = 340, kItemX = 380, kRewardGap = 10;
constexpr float kHandBob = 16, kHandBobTime = 0.25f, kHandEaseRate = 2;
constexpr int kHandZOrder = 100;
const engine::Vec2 kDetailAt(320, 615);

const char* const kCancel = "cancel";
const char* const kGet = "window_quest_get_00";
const char* const kGo = "window_quest_go_00";
const char* const kCoin = "window_list_coin_00";
const char* const kCoinSecond = "window_list_coin_01";
const char* const kBill = "window_list_bill_00";
const char* const kBillSecond = "window_list_bill_01";
const char* const kRewardText = "window_reward_coin_bill";
const char* const kRewardTextSecond = "window_reward_coin_bill_second";
const char* const kItemText = "window_reward_item";
const char* const kItemTextSecond = "window_reward_item_second";
const char* const kTitle = "window_quest_title";
const char* const kDetail = "window_quest_detail";
const char* const kRewardTitle = "window_rewardget_quest_title";
const char* const kStampName = "window_quest_tassei_00";
const char* const kRewardPanel = "window_quest_reward_01";
const char* const kBg1 = "window_quest_bg_01";
const char* const kBg2 = "window_quest_bg_02";

// Raised above the backgrounds, in this order.
const char* const kFront[] = {
    kCancel,   kCoin,           kCoinSecond, kBill,   kBillSecond,  kRewardText, kRewardTextSecond,
    kItemText, kItemTextSecond, kTitle,      kDetail, kRewardTitle, kStampName,  kRewardPanel};
const char* const kBack[] = {kBg1, kBg2};

// Needs both the quest's flag and its update mark. It is read from the save data at each call, so
// the answer can change while the dialog is open.
bool rewardPending(EQuest quest) {
  const SaveDataQuest* quests = SaveData::getInstance()->getQuest();
  return quests->getQuest(quest) && quests->getQuestUpdate(quest);
}

void setShown(engine::Node* node, bool on) {
  if (node) node->setVisible(on);
}

// Where a reward amount starts: 10 right of its icon.
float rightOf(engine::Node* icon) {
  // Half the width is added because the x position is taken as the icon's centre. An icon at x 300
  // that is 60 wide gives 300 + 30 + 10 = 340.
  return icon->getPositionX() + icon->getContentSize().width / 2 + kRewardGap;
}
}  // namespace

QuestDialog::SceneFactory QuestDialog::sQuestSceneFactory = nullptr;

QuestDialog* QuestDialog::create(EQuest quest, bool achieved, bool goList, bool hideButtons) {
  return engine::createWith(new QuestDialog(), [&](QuestDialog* dialog) {
    return dialog->initWithQuest(quest, achieved, goList, hideButtons);
  });
}

QuestDialog::~QuestDialog() {
  // Balances the retain in initWithQuest; the pointer is null if the timeline was not found or
  // init stopped early.
  if (mStampAction) mStampAction->release();
}

bool QuestDialog::initWithQuest(EQuest quest, bool achieved, bool goList, bool hideButtons) {
  if (!NotRemoveDialog::init()) return false;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  if (!mLayout) {
    // The base init has already added the dialog to the scene, so a failed load has to detach it
    // again.
    removeFromParentAndCleanup(true);
    return false;
  }
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  mLayout->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  mLayout->setPosition(engine::Vec2(window.width / 2, window.height / 2));
  addChild(mLayout, 0);
  const std::pair<const char*, void (QuestDialog::*)()> buttons[] = {{kCancel, &QuestDialog::onClickCancel},
                                                                     {kGet, &QuestDialog::onClickGet},
                                                                     {kGo, &QuestDialog::onClickGo}};
  for (const auto& [name, handler] : buttons) {
    if (engine::ui::Widget* button = child(name)) {
      // The init-capture copies the member pointer out of the local table, which is gone by the
      // time a touch arrives. C++17 also does not allow capturing a structured binding by its
      // plain name.
      button->addTouchEventListener(
          [this, handler = handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) (this->*handler)();
          });
    }
  }
  // Takes the bottom centre of the reward button, in the layout's coordinates, as the place for
  // the hand's top. A button centred at y 200 and 80 high gives 160. This must be set before
  // initLayout, which may show the hand.
  if (engine::ui::Widget* get = child(kGet)) {
    mHandAnchor = engine::Vec2(get->getPositionX(), get->getPositionY() - get->getContentSize().height / 2);
  }
  // Saved before initLayout because the tutorial form overwrites the size with 35; showReward
  // restores it when the dialog is reused for another quest.
  if (engine::ui::Text* reward = text(kRewardText)) mRewardFontSize = reward->getFontSize();
  mStamp = child(kStampName);
  mStampAction = IFActionManagerEx::getInstance()->getActionByName(kTimelineFile, kStampTimeline);
  // Keeps the action alive for showStamp, which runs later from a timer.
  if (mStampAction) mStampAction->retain();
  initLayout(quest, achieved, goList, hideButtons);
  return true;
}

// The cast gives null for a child of another type, so callers test the result. mLayout must
// already be loaded.
engine::ui::Widget* QuestDialog::child(const char* name) const {
  return dynamic_cast<engine::ui::Widget*>(mLayout->getChildByName(name));
}

engine::ui::Text* QuestDialog::text(const char* name) const {
  return dynamic_cast<engine::ui::Text*>(mLayout->getChildByName(name));
}

void QuestDialog::initLayout(EQuest quest, bool achieved, bool goList, bool hideButtons) {
  mQuest = quest;
  for (const char* name : kFront) {
    if (engine::Node* node = child(name)) node->setLocalZOrder(10);
  }
  for (const char* name : kBack) {
    if (engine::Node* node = child(name)) node->setLocalZOrder(5);
  }
  // Neither reward method touches this text, so it is hidden here for both.
  setShown(child(kItemTextSecond), false);
  // Clears a hand left from an earlier fill; showReward does not remove one itself.
  showHand(false);
  if (quest == EQuest_Tuto)
    showTutorialReward();
  else
    showReward(quest);

  const QuestData row = Quest::getQuestData(quest);
  engine::ui::Text* detail = text(kDetail);
  if (engine::ui::Text* title = text(kTitle)) title->setString(row.title);
  if (detail) {
    detail->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    detail->setPosition(kDetailAt);
    detail->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    detail->setString(row.text);
  }
  // Both title widgets get the same text, since the form chosen below shows just one of them.
  if (engine::ui::Text* rewardTitle = text(kRewardTitle)) rewardTitle->setString(row.title);

  // `achieved` alone is not enough: once the reward is no longer pending, the same call gives the
  // plain form.
  const bool achievedForm = achieved && rewardPending(quest);
  setShown(child(kTitle), !achievedForm);
  setShown(child(kBg2), !achievedForm);
  setShown(detail, !achievedForm);
  setShown(child(kRewardTitle), achievedForm);
  // Hidden on each fill so that a reused dialog does not keep the last quest's stamp; showStamp
  // brings it back.
  setShown(mStamp, false);
  // The two buttons need opposite values of goList, so at most one is shown. hideButtons affects
  // only the list button.
  const bool go = achievedForm && goList && !hideButtons;
  const bool get = achievedForm && !goList;
  setShown(child(kGo), go);
  setShown(child(kGet), get);
  // The window must always be closable.
  if (!go && !get) setShown(child(kCancel), true);
}

// Shows two amounts at once: the normal reward text carries the bills and the second text the
// coins. Font sizes and positions set here stay on the widgets until something sets them again.
void QuestDialog::showTutorialReward() {
  setShown(child(kCoin), false);
  setShown(child(kCoinSecond), true);
  setShown(child(kBillSecond), false);
  setShown(child(kItemText), false);
  engine::ui::Widget* bill = child(kBill);
  if (bill) {
    bill->setVisible(true);
    bill->setPosition(engine::Vec2(kTutorialBillX, kTutorialBillY));
  }
  if (engine::ui::Text* bills = text(kRewardText)) {
    bills->setVisible(true);
    bills->setFontSize(kTutorialRewardFontSize);
    bills->setString(std::to_string(Quest::getRewardTotoBill()));
    bills->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    // Depends on the bill having been moved just above: at x 240 with a width of 60, the amount
    // starts at 240 + 30 + 10 = 280.
    if (bill) bills->setPositionX(rightOf(bill));
  }
  if (engine::ui::Text* coins = text(kRewardTextSecond)) {
    coins->setVisible(true);
    coins->setFontSize(kTutorialRewardFontSize);
    coins->setString(std::to_string(Quest::getRewardTotoCoin()));
  }
  // Until this flag is saved, the close button is hidden and the hand points at the reward button.
  // initLayout turns the close button back on afterwards if it offers neither other button.
  const bool tutorialDone = SaveData::getInstance()->getTutorialEtc(ETutorialEtc_Init);
  setShown(child(kCancel), tutorialDone);
  showHand(!tutorialDone);
}

void QuestDialog::showReward(EQuest quest) {
  setShown(child(kCancel), true);
  setShown(child(kCoinSecond), false);
  setShown(child(kBillSecond), false);
  setShown(child(kRewardTextSecond), false);
  engine::ui::Widget* coin = child(kCoin);
  engine::ui::Widget* bill = child(kBill);
  engine::ui::Text* amount = text(kRewardText);
  engine::ui::Text* item = text(kItemText);
  // All four start hidden, so nothing from the last quest remains and a reward kind that matches
  // neither branch shows no reward.
  setShown(coin, false);
  setShown(bill, false);
  setShown(amount, false);
  setShown(item, false);
  const QuestData row = Quest::getQuestData(quest);
  const bool currency = row.rewardKind == QuestData::kRewardCoin || row.rewardKind == QuestData::kRewardBill;
  if (currency) {
    engine::ui::Widget* icon = row.rewardKind == QuestData::kRewardCoin ? coin : bill;
    const float x = row.rewardKind == QuestData::kRewardCoin ? kCoinX : kBillX;
    // An icon and its amount appear together or not at all.
    if (!icon || !amount) return;
    icon->setVisible(true);
    // Moved before rightOf reads it: a coin at 300 that is 50 wide puts the amount at 335.
    icon->setPositionX(x);
    amount->setVisible(true);
    amount->setFontSize(mRewardFontSize);
    amount->setString(std::to_string(row.rewardNum));
    amount->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    amount->setPositionX(rightOf(icon));
  } else if (row.rewardKind >= QuestData::kRewardEgg && row.rewardKind <= QuestData::kRewardEgg + 2 && item) {
    // Three consecutive kinds, from kRewardEgg on, share this centred text and use no icon. A
    // rewardNum of 3 ends it with " x 3".
    item->setVisible(true);
    item->setString(Quest::getRewardItemName(quest) + " x " + std::to_string(row.rewardNum));
    item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    item->setPositionX(kItemX);
  }
}

void QuestDialog::showHand(bool on) {
  // Removing the old sprite first means repeated calls cannot stack hands, and the cleanup also
  // stops its endless action.
  if (mHand) {
    mHand->removeFromParentAndCleanup(true);
    mHand = nullptr;
  }
  if (!on) return;
  mHand = engine::Sprite::create(kHandImage);
  mHand->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  mHand->setPosition(mHandAnchor);
  mLayout->addChild(mHand, kHandZOrder);
  // The first move adds 16 to y and the second takes it away, so each half-second cycle ends where
  // it began and the repeat does not drift.
  auto* down =
      engine::EaseIn::create(engine::MoveBy::create(kHandBobTime, engine::Vec2(0, kHandBob)), kHandEaseRate);
  auto* up = engine::EaseOut::create(engine::MoveBy::create(kHandBobTime, engine::Vec2(0, -kHandBob)),
                                     kHandEaseRate);
  mHand->runAction(engine::RepeatForever::create(engine::Sequence::create(down, up)));
}

void QuestDialog::show(float duration) {
  NotRemoveDialog::show(duration);
  // A second show before the timer fires drops the old one, so the stamp waits for the new pop-in.
  unschedule("stamp");
  scheduleOnce([this](float) { showStamp(); }, duration, "stamp");
}

void QuestDialog::showStamp() {
  // Checked when the timer fires, because the dialog may have been closed or the reward taken
  // during the pop-in. The closing flag stays set after hiding, until the next popIn.
  if (isClosing() || !rewardPending(mQuest)) return;
  AudioManager::getInstance()->playSe(kSeStamp);
  setShown(mStamp, true);
  if (mStampAction) mStampAction->play();
}

void QuestDialog::onClickCancel() {
  // answerOnce runs the callback before it starts closing, so the dialog is still visible inside
  // the callback.
  answerOnce(kSeCancel, [this] {
    if (mCallback) mCallback(QuestDialogButton_Close);
  });
}

void QuestDialog::onClickGet() {
  answerOnce(kSeRewardGet, [this] {
    // Pays and clears the pending mark in one save; a reward already taken is not paid again.
    const bool paid = Quest::addSaveData(mQuest);
    // Get is reported only when addSaveData answers true; otherwise the caller sees a plain close,
    // so it can rely on Get meaning that the reward was granted.
    if (mCallback) mCallback(paid ? QuestDialogButton_Get : QuestDialogButton_Close);
  });
}

void QuestDialog::onClickGo() {
  if (isClosing()) return;
  // Sets the closing flag at once, so a second tap stops at the check above. This route bypasses
  // answerOnce and does not call mCallback.
  close();
  AudioManager::getInstance()->playSe(kSeDecide);
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  // Starts fully transparent and reaches full white in 0.25 s; the scene is replaced only after
  // that.
  engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0));
  scene->addChild(white, kShowZOrder);
  // The final callback captures nothing, so it does not depend on this dialog still existing.
  white->runAction(engine::Sequence::create(engine::FadeTo::create(0.25f, 255), engine::CallFunc::create([] {
                                              AudioManager::getInstance()->stopLoopSe();
                                              IFGUIReader::destroyInstance();
                                              if (sQuestSceneFactory) {
                                                if (engine::Scene* next = sQuestSceneFactory())
                                                  engine::Director::getInstance()->replaceScene(next);
                                              }
                                            })));
}
