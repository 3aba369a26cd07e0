/*
 * Runs the daily roulette as a state machine: button handlers mostly just set mSpinState, and
 * update acts on it once a frame. show stores the network flag, and initLayout picks the wheel and
 * draws the slot before anything turns, so the spin only acts out a settled result. After start
 * and stop the wheel runs on to the target angle, then showPrize pays and animates, and
 * showResultDialog names the prize and brings up the close button. Offline, the only step is a
 * notice that closes the dialog. Delayed steps run as actions on the dialog, so stopAllActions
 * drops them.
 */
#include "game/boil/LoginDialog.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/boil/LoginBonus.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Random.h"

namespace {

constexpr const char* kTimelineFile = "brindo2_loginbonus_1.json";
constexpr const char* kShakeTimeline = "shake";
constexpr const char* kGetEffectTimeline = "get_effect";
constexpr const char* kArmatureName = "brindo2_login_mov";
constexpr const char* kWaitMovement = "loginnazo_wait";
constexpr const char* kShakeMovement = "loginnazo_shake";
constexpr const char* kGetMovement = "loginnazo_get";
constexpr const char* kBoardName = "login_roulette_ita_00";
constexpr const char* const kWheelNames[ERoulette_Max] = {"roulette", "roulette2", "roulette3"};

constexpr const char* kWelcomeText = "日替わりプレゼントの\n時間だよ〜";
constexpr const char* kSpinText = "何がでるかな？";
constexpr const char* kWonText = "いぇ〜い！";

constexpr SeType kSeGet = static_cast<SeType>(12);
constexpr SeType kSeSpin = static_cast<SeType>(26);
constexpr SeType kSeWon = static_cast<SeType>(27);
constexpr SeType kSePrize = static_cast<SeType>(39);

const engine::Vec2 kArmatureAt(356, 817);
constexpr int kArmatureZ = 5, kShakeZ = 6, kBalloonZ = 7, kEffectZ = 8, kPrizeZ = 9, kGetZ = 10, kTextZ = 10;
// At 20 degrees a frame a full turn takes 18 frames, whatever the frame time.
constexpr float kSpinStep = 20;  // degrees a frame
// Must stay below the 45 degrees between two slots, or the wheel could come to rest on the
// neighbour of the drawn slot.
constexpr int kStopJitter = 40;  // degrees past the target the wheel may stop
constexpr float kPrizeDelay = 0.5f, kResultDelay = 1.0f, kNoNetworkDelay = 0.5f;
constexpr float kEaseRate = 2;

void setShown(engine::Node* node, bool on) {
  if (node) node->setVisible(on);
}

// Moves the anchor to the centre and the position with it, so the node stays where it is drawn.
void anchorAtCentre(engine::Node* node) {
  // The wheel needs this because it turns about its anchor. With anchor (0, 0), size 200 by 200
  // and scale 1, a node at (10, 10) moves to (110, 110) and looks unchanged. The sum assumes a
  // node that is not rotated yet.
  const engine::Vec2 anchor = node->getAnchorPoint();
  const engine::Size size = node->getContentSize();
  node->setPosition(node->getPosition() + engine::Vec2((0.5f - anchor.x) * size.width * node->getScaleX(),
                                                       (0.5f - anchor.y) * size.height * node->getScaleY()));
  node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
}

// Each step lasts 0.3 seconds. `out` slows down towards the end, for growing; otherwise the step
// speeds up, for shrinking back.
engine::FiniteTimeAction* popTo(float scale, bool out) {
  engine::ScaleTo* to = engine::ScaleTo::create(0.3f, scale);
  return out ? static_cast<engine::FiniteTimeAction*>(engine::EaseOut::create(to, kEaseRate))
             : static_cast<engine::FiniteTimeAction*>(engine::EaseIn::create(to, kEaseRate));
}

}  // namespace

LoginDialog* LoginDialog::create() {
  return engine::createWith(new LoginDialog(), [](LoginDialog* dialog) { return dialog->init(); });
}

bool LoginDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  // The armature data has to be registered before Armature::create looks up the name below.
  IFArmatureDataManager::getInstance()->addArmatureFileInfo(
      "Scene/boil/login_dialog/brindo2_login_mov0.png", "Scene/boil/login_dialog/brindo2_login_mov0.plist",
      kArmatureFile);
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  if (!mLayout) {
    // The base init has already attached the dialog to the scene, so a failure here must take it
    // out again.
    removeFromParentAndCleanup(true);
    return false;
  }
  mLayout->setTouchEnabled(false);
  addChild(mLayout, 0, -1);
  mArmature = engine::Armature::create(kArmatureName);
  if (mArmature) {
    mArmature->setPosition(kArmatureAt);
    mLayout->addChild(mArmature, kArmatureZ);
  }

  const std::pair<const char*, void (LoginDialog::*)()> buttons[] = {{"cancel_on", &LoginDialog::onCancel},
                                                                     {"login_btn_00", &LoginDialog::onStart},
                                                                     {"login_btn_01", &LoginDialog::onStop},
                                                                     {"login_btn_02", &LoginDialog::onClose}};
  // Runs parallel to `buttons`: entry i receives the widget named in row i, so both lists must
  // keep the same order.
  engine::ui::Widget** slots[] = {&mCancel, &mStart, &mStopButton, &mClose};
  for (size_t i = 0; i < 4; ++i) {
    engine::ui::Widget* button = child(mLayout, buttons[i].first);
    *slots[i] = button;
    // A widget missing from the layout is tolerated throughout; its member stays null and later
    // uses test for it.
    if (!button) continue;
    button->addTouchEventListener(
        [this, handler = buttons[i].second](engine::Ref*, engine::ui::Widget::TouchEventType type) {
          if (type == engine::ui::Widget::TouchEventType::ENDED) (this->*handler)();
        });
  }
  char name[32];
  for (int p = 0; p < EPrize_Max; ++p) {
    std::snprintf(name, sizeof(name), "login_get_prize_%02d", p);
    mPrize[p] = child(mLayout, name);
    if (mPrize[p]) mPrize[p]->setTouchEnabled(false);
  }
  mGetEffect = child(mLayout, "login_get_effect");
  for (int g = 0; g < EMessage_Max; ++g) {
    std::snprintf(name, sizeof(name), "login_get_get_%02d", g);
    mGet[g] = child(mLayout, name);
  }
  mShake = child(mLayout, "shake_roulette");
  if (mShake) {
    for (int r = 0; r < ERoulette_Max; ++r) {
      mRoulette[r] = child(mShake, kWheelNames[r]);
      if (!mRoulette[r]) continue;
      // Done once here, before the first spin, while the wheel still has the rotation given by the
      // layout.
      anchorAtCentre(mRoulette[r]);
      mRoulette[r]->setVisible(false);
    }
    mArrow = child(mShake, "login_ya");
  }
  mBalloon = child(mLayout, "login_nazo_fukidasi");
  mText = dynamic_cast<engine::ui::Text*>(child(mLayout, "Label_31"));

  const std::pair<engine::ui::Widget*, int> zOrders[] = {{mGetEffect, kEffectZ}, {mGet[0], kGetZ},
                                                         {mGet[1], kGetZ},       {mShake, kShakeZ},
                                                         {mBalloon, kBalloonZ},  {mArrow, -1}};
  for (const auto& [widget, z] : zOrders) {
    if (!widget) continue;
    widget->setTouchEnabled(false);
    // The arrow's -1 means "keep the layout's order"; it is listed only to have its touches
    // switched off.
    if (z >= 0) widget->setLocalZOrder(z);
  }
  for (engine::ui::Widget* got : mGet) setShown(got, false);
  scheduleUpdate();
  return true;
}

// Gives null both for a missing name and for a node that is not a widget. The parent itself must
// not be null.
engine::ui::Widget* LoginDialog::child(engine::Node* parent, const char* name) const {
  return dynamic_cast<engine::ui::Widget*>(parent->getChildByName(name));
}

void LoginDialog::show(bool network) {
  // Must be set before initLayout, which chooses between the online and the offline form by it.
  mNetwork = network;
  initLayout();
  NotRemoveDialog::show(kPopDuration);
}

void LoginDialog::close() {
  stopAllActions();  // a pending notice or result must not open over a closed dialog
  SaveData::getInstance()->SaveDataDoIfFlag();
  NotRemoveDialog::close();
}

void LoginDialog::initLayout() {
  // Drops steps left over from the previous opening, so an old result cannot appear in the new
  // one.
  stopAllActions();
  if (mArmature) mArmature->getAnimation()->play(kWaitMovement);
  setShown(mCancel, true);
  setShown(mStart, true);
  if (mStopButton) {
    mStopButton->setVisible(false);
    // Undoes the disabling done when the stop button was pressed in the last spin.
    mStopButton->setEnabled(true);
    mStopButton->setBright(true);
  }
  setShown(mClose, false);
  for (engine::ui::Widget* prize : mPrize) setShown(prize, false);

  // Read once per opening, so the wheel stays the same even if the day changes while the dialog is
  // open. The wheel's rotation is not reset, so a new spin starts where the last one ended.
  mRouletteIndex = LoginBonus::getRoulette();
  for (int r = 0; r < ERoulette_Max; ++r) setShown(mRoulette[r], r == mRouletteIndex);
  engine::ui::Widget* wheel = mRoulette[mRouletteIndex];

  setShown(mGetEffect, false);
  for (engine::ui::Widget* got : mGet) setShown(got, false);
  setShown(mArrow, false);

  if (mNetwork) {
    mSpinState = ESpin_Wait;
    setShown(mBalloon, true);
    setShown(mText, true);
    if (mText) mText->setLocalZOrder(kTextZ);
    setText(kWelcomeText);
    if (mStart) mStart->setEnabled(true);
    if (wheel) {
      // An earlier offline opening may have hidden every piece but the board, so all are shown
      // again.
      for (engine::Node* piece : wheel->getChildren()) piece->setVisible(true);
    }
    // The prize is fixed here. The moment at which the player presses stop changes only how long
    // the wheel turns.
    const int slot = LoginBonus::drawSlot(mRouletteIndex);
    mSlot = LoginBonus::getWheel(mRouletteIndex)[slot];
    mTargetAngle = LoginBonus::getTargetAngle(slot);
  } else {
    // Nothing is drawn offline, so mSlot keeps its old value; this state leads only to the notice
    // and never to showPrize.
    mSpinState = ESpin_NoNetwork;
    setShown(mBalloon, false);
    setShown(mText, false);
    if (wheel) {
      for (engine::Node* piece : wheel->getChildren()) piece->setVisible(piece->getName() == kBoardName);
    }
    if (mStart) mStart->setEnabled(false);
  }
}

void LoginDialog::addPrize() {
  LoginBonus::addPrize(mSlot.prize);
}

void LoginDialog::setText(const char* text) {
  if (mText) mText->setString(text);
}

void LoginDialog::onCancel() {
  if (isClosing()) return;
  if (mCallback) mCallback();
  AudioManager::getInstance()->playSe(kSeCancel);
  close();
}

void LoginDialog::onStart() {
  // Only a waiting wheel can be started, so a second press before the next update has no effect.
  if (isClosing() || mSpinState != ESpin_Wait) return;
  mSpinState = ESpin_StartPressed;
}

void LoginDialog::onStop() {
  if (mSpinState != ESpin_Spinning) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  mSpinState = ESpin_StopPressed;
}

void LoginDialog::onClose() {
  // Does not run mCallback, because showResultDialog has already done so before this button
  // appears.
  if (isClosing()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  close();
}

void LoginDialog::after(float delay, const std::function<void()>& then) {
  // Runs on the dialog itself, so that close and initLayout can cancel the step with
  // stopAllActions.
  runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(then)));
}

void LoginDialog::update(float) {
  // States that wait and then open the next step.
  static const struct {
    ESpinState state;
    float delay;
    void (LoginDialog::*then)();
  } kWaits[] = {{ESpin_ShowPrize, kPrizeDelay, &LoginDialog::showPrize},
                {ESpin_PrizeShown, kResultDelay, &LoginDialog::showResultDialog},
                {ESpin_NoNetwork, kNoNetworkDelay, &LoginDialog::showNoNetworkDialog}};
  for (const auto& wait : kWaits) {
    if (wait.state != mSpinState) continue;
    after(wait.delay, [this, then = wait.then] { (this->*then)(); });
    // Leaving the waiting state at once keeps the step from being scheduled again on each
    // following frame. The step, or the action it starts, sets the next state.
    mSpinState = ESpin_Idle;
    return;
  }
  AudioManager* audio = AudioManager::getInstance();
  engine::ui::Widget* wheel = mRoulette[mRouletteIndex];
  switch (mSpinState) {
    case ESpin_StartPressed:
      audio->stopBgm();
      // Cancel disappears with the start button, so a running spin cannot be left through it.
      setShown(mStart, false);
      setShown(mStopButton, true);
      setShown(mCancel, false);
      audio->playSe(kSeDecide);
      audio->playLoopSe(kSeSpin);
      setText(kSpinText);
      mSpinState = ESpin_Spinning;
      break;
    case ESpin_StopPressed:
      if (mStopButton) {
        mStopButton->setEnabled(false);
        mStopButton->setBright(false);
      }
      mSpinState = ESpin_Stopping;
      break;
    case ESpin_Stopping:
      // Ends the spin once the next step would pass the target. For slot 4 the target is 175: at
      // rotation 140 the test 175 < 160 fails, at 160 the test 175 < 180 holds. No target exceeds
      // 355, so a rotation of 340 or more always passes.
      if (wheel && mTargetAngle < wheel->getRotation() + kSpinStep) {
        wheel->setRotation(mTargetAngle + static_cast<float>(Random::pick(kStopJitter)));
        mSpinState = ESpin_Stopped;
      }
      break;
    case ESpin_Stopped:
      // Runs one frame after the wheel has come to rest; the following update then schedules
      // showPrize.
      setText(kWonText);
      audio->playSe(kSeWon);
      audio->stopLoopSe();
      setShown(mArrow, true);
      IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, kShakeTimeline);
      if (mArmature) mArmature->getAnimation()->play(kShakeMovement);
      mSpinState = ESpin_ShowPrize;
      break;
    default:
      break;
  }
  // Tested after the switch, so the wheel already turns in the frame that starts it and keeps its
  // final angle in the frame that stops it.
  if (wheel &&
      (mSpinState == ESpin_Spinning || mSpinState == ESpin_StopPressed || mSpinState == ESpin_Stopping)) {
    float rotation = wheel->getRotation() + kSpinStep;
    // One subtraction is enough: even a rest angle of 355 + 40 = 395 goes to 415 and then 55 in
    // the next spin.
    if (rotation >= 360.0f) rotation -= 360.0f;
    wheel->setRotation(rotation);
  }
}

void LoginDialog::showPrize() {
  AudioManager* audio = AudioManager::getInstance();
  audio->playSe(kSePrize);
  setShown(mGetEffect, true);
  IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, kGetEffectTimeline);
  if (engine::ui::Widget* prize = mPrize[mSlot.prize]) {
    prize->setLocalZOrder(kPrizeZ);
    prize->setVisible(true);
    prize->setScale(0.1f);
    // Overshoots to 2.5, dips to 0.8 and settles at 1, taking 0.3 + 0.3 + 0.1 = 0.7 seconds.
    prize->runAction(
        engine::Sequence::create(popTo(2.5f, true), popTo(0.8f, false), engine::ScaleTo::create(0.1f, 1.0f)));
  }
  auto prizeShown = engine::CallFunc::create([this] { mSpinState = ESpin_PrizeShown; });
  if (engine::ui::Widget* got = mGet[EMessage_Get]) {
    got->setVisible(true);
    got->setScale(0.0f);
    // Takes 0.3 + 0.3 + 0.3 + 0.1 = 1 second before the state changes; with kResultDelay the
    // result dialog opens about 2 seconds after the prize appears.
    got->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), popTo(1.3f, true),
                                            popTo(0.9f, false), engine::ScaleTo::create(0.1f, 1.0f),
                                            prizeShown));
  } else {
    // Without the picture the state must still advance, or the result dialog would never open.
    runAction(prizeShown);
  }
  // Brings back the music chosen in the save, which was stopped when the spin began.
  audio->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  if (mArmature) mArmature->getAnimation()->play(kGetMovement);
  SaveData::getInstance()->addCumulativeTotalLoginDates(1);
  // Paid before the result dialog opens, so the grant does not depend on that dialog being created
  // or answered.
  addPrize();
}

void LoginDialog::showResultDialog() {
  AudioManager::getInstance()->playSe(kSeGet);
  if (mCallback) mCallback();
  // A copy of the shared row, so that the prize name goes into this dialog only.
  EmphasisData row = DialogContent::kEmphasisItemGot;
  row.red = mSlot.name;
  GenericEmphasisDialog* dialog = GenericEmphasisDialog::create(row);
  if (!dialog) return;
  // The disabled stop button stays visible until the player answers, and only then gives way to
  // the close button.
  dialog->setCallback([this](EmphasisDialogButton) {
    setShown(mStopButton, false);
    setShown(mClose, true);
  });
  dialog->show();
}

void LoginDialog::showNoNetworkDialog() {
  GenericDialog* dialog = GenericDialog::create(DialogContent::kRouletteNeedsNetwork);
  if (!dialog) return;
  dialog->setCallback([this](DialogButton) {
    // The dialog may already be closing when the notice is answered, and must not be closed twice.
    if (!isClosing()) close();
  });
  dialog->show();
}
