/*
 * Walks through a list of steps, one mIndex at a time, from a per-frame update. A step either
 * finishes at once or sets mWaiting, which stops update until a dialog's callback calls nextStep.
 * The first and last steps are carried out by the quest screen, which reads getTutoStep, passes
 * the row through setArrowParent and removes this layer at the end. The save data decides whether
 * the walk-through runs and when the reward has been taken.
 */
#include "game/extras/QuestTutorial.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/ui/DialogContent.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;

namespace {
constexpr float kIntroDelay = 1.0f;
constexpr float kPauseTime = 1.0f;
constexpr float kBobTime = 0.25f;
constexpr float kBob = 16;
constexpr float kBobRate = 2;
constexpr ETopMenuLayerStatus kLockedButtons[] = {ETopMenuLayerStatus_Yokeijo, ETopMenuLayerStatus_Shop,
                                                  ETopMenuLayerStatus_Boil, ETopMenuLayerStatus_Pot};

bool tutorialDone() {
  return SaveData::getInstance()->getTutorialEtc(ETutorialEtc_Init);
}
}  // namespace

QuestTutorial* QuestTutorial::create(TopMenuLayer* menu) {
  return createInit(new QuestTutorial(), menu);
}

bool QuestTutorial::init(TopMenuLayer* menu) {
  if (!Layer::init()) return false;
  // Once the tutorial is done no steps are added, and the empty list makes init fail, so no layer
  // is created and the menu is left alone.
  if (!tutorialDone()) {
    mSteps = {EQuestTutoStep_SetArrowParent, EQuestTutoStep_Intro, EQuestTutoStep_Arrow,
              EQuestTutoStep_WaitReward,     EQuestTutoStep_Pause, EQuestTutoStep_Outro};
  }
  if (mSteps.empty()) return false;
  mSteps.push_back(EQuestTutoStep_End);
  mMenu = menu;
  // Stays off until the callback of the closing pages turns it on again.
  setMenuEnabled(false);
  return true;
}

void QuestTutorial::setMenuEnabled(bool enabled) {
  if (!mMenu) return;
  for (ETopMenuLayerStatus status : kLockedButtons) mMenu->setRadioItemEnabled(status, enabled);
  mMenu->setInfoButtonEnabled(enabled);
}

EQuestTutoStep QuestTutorial::getTutoStep() const {
  return mIndex < mSteps.size() ? mSteps[mIndex] : EQuestTutoStep_End;
}

void QuestTutorial::nextStep() {
  // Stops on the last entry, End, so a surplus call does no harm. Clearing mWaiting lets update
  // act on the new step.
  if (mIndex + 1 < mSteps.size()) ++mIndex;
  mWaiting = false;
}

void QuestTutorial::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

void QuestTutorial::update(float) {
  if (mWaiting) return;
  switch (getTutoStep()) {
    case EQuestTutoStep_Intro:
      showIntro();
      break;
    case EQuestTutoStep_Arrow:
      showPointer();
      break;
    case EQuestTutoStep_WaitReward:
      waitReward();
      break;
    case EQuestTutoStep_Outro:
      showOutro();
      break;
    // Nothing to do here: the quest screen handles SetArrowParent and End, and the delayed action
    // started in waitReward ends Pause.
    default:
      break;
  }
}

void QuestTutorial::showIntro() {
  // Set before the delay, or each frame of that second would queue the dialog again.
  mWaiting = true;
  runAction(Sequence::create(DelayTime::create(kIntroDelay), CallFunc::create([this] {
                               const std::vector<DialogData> pages = {DialogContent::kQuestTutorialWelcome,
                                                                      DialogContent::kQuestTutorialBills,
                                                                      DialogContent::kQuestTutorialReward};
                               if (StepDialog* dialog = StepDialog::create(pages, [this] { nextStep(); }, {}))
                                 addChild(dialog);
                             })));
}

void QuestTutorial::showPointer() {
  if (mArrowParent) {
    mPointer = Sprite::create(kPointer);
    // Anchored by its top middle at the row's y = 0, the pointer hangs below the row. As the row's
    // child it scrolls along with it.
    mPointer->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    mPointer->setPosition(mArrowParent->getContentSize().width / 2, 0);
    mArrowParent->addChild(mPointer);
    // Up 16 and down 16 cancel out, so the pointer does not drift however often the 0.5 s cycle
    // repeats.
    auto* up = EaseIn::create(MoveBy::create(kBobTime, Vec2(0, kBob)), kBobRate);
    auto* down = EaseOut::create(MoveBy::create(kBobTime, Vec2(0, -kBob)), kBobRate);
    mPointer->runAction(RepeatForever::create(Sequence::create(up, down)));
  }
  nextStep();
}

void QuestTutorial::waitReward() {
  // Polled every frame: a pending reward means it has not been taken yet.
  if (SaveData::getInstance()->getQuest()->getQuestUpdate(EQuest_Tuto)) return;
  if (mPointer) {
    mPointer->removeFromParentAndCleanup(true);
    mPointer = nullptr;
  }
  SaveData* save = SaveData::getInstance();
  // Saved as soon as the reward is taken, so leaving before the closing pages does not bring the
  // tutorial back.
  save->setTutorialEtc(ETutorialEtc_Init, true);
  save->SaveDataDoIfFlag();
  // Two advances: the direct one moves to Pause at once, so this method does not run again in the
  // next frame, and the delayed one moves from Pause to Outro after 1.0 s.
  runAction(Sequence::create(DelayTime::create(kPauseTime), CallFunc::create([this] { nextStep(); })));
  nextStep();
}

void QuestTutorial::showOutro() {
  mWaiting = true;
  const std::vector<DialogData> pages = {DialogContent::kQuestTutorialTry, DialogContent::kQuestTutorialBack,
                                         DialogContent::kEnjoy};
  StepDialog* dialog = StepDialog::create(pages,
                                          [this] {
                                            SaveData::getInstance()->setTutorialEtc(ETutorialEtc_Init, true);
                                            nextStep();
                                            // Still runs on a live layer, because nextStep only
                                            // moves to End; the quest screen removes the layer
                                            // later, from its own update.
                                            setMenuEnabled(true);
                                          },
                                          {});
  if (dialog) addChild(dialog);
}
