/*
 * Walks a first-visit guide through a fixed list of steps. On each frame update looks at the
 * current entry; an entry that must wait sets mWaiting, which makes later frames return early
 * until advance clears it. advance is reached from the end of a step dialog or, through nextStep,
 * from outside. Entries that need no wait advance at once, so the following entry runs on the next
 * frame. setMubbo has to supply its target before the pointing step is reached.
 */
#include "game/pot/PotTutorial.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/pot/PotActions.h"
#include "game/ui/DialogContent.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;

namespace {
constexpr float kExplainDelay = 0.5f;
constexpr float kMenuPointerX = 318;
constexpr float kMenuPointerY = 850;
constexpr ETopMenuLayerStatus kLocked[] = {ETopMenuLayerStatus_Yokeijo, ETopMenuLayerStatus_Shop,
                                           ETopMenuLayerStatus_Boil, ETopMenuLayerStatus_Etc};
}  // namespace

PotTutorial* PotTutorial::create(TopMenuLayer* menu) {
  if (SaveData::getInstance()->getTutorialPot(ETutorialPot_Init)) return nullptr;
  return createInit(new PotTutorial(), menu);
}

bool PotTutorial::init(TopMenuLayer* menu) {
  if (!Layer::init()) return false;
  mMenu = menu;
  mSteps = {EPotTutoStep_Explain, EPotTutoStep_PointMubbo, EPotTutoStep_RemovePointer,
            EPotTutoStep_Rewards, EPotTutoStep_PointMenu,  EPotTutoStep_End};
  // Without a menu bar the guide still runs, just with nothing to lock.
  if (mMenu) {
    for (ETopMenuLayerStatus s : kLocked) mMenu->setRadioItemEnabled(s, false);
    mMenu->setInfoButtonEnabled(false);
  }
  return true;
}

void PotTutorial::setMubbo(EItemMubbo mubbo, const Vec2& worldPosition) {
  mMubbo = mubbo;
  mPosition = worldPosition;
}

// An index past the last entry reads as End, so extra advances cannot index outside mSteps.
EPotTutoStep PotTutorial::getTutoStep() const {
  return mIndex < static_cast<int>(mSteps.size()) ? mSteps[mIndex] : EPotTutoStep_End;
}

void PotTutorial::nextStep() {
  advance();
}

// Moves on from whatever step is current, so one call too many skips an entry.
void PotTutorial::advance() {
  ++mIndex;
  mWaiting = false;
}

void PotTutorial::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

// Takes world coordinates. The old pointer goes first, so at most one exists; the top-middle
// anchor makes the picture hang below the point.
void PotTutorial::addPointer(const Vec2& at) {
  removePointer();
  mPointer = Sprite::create(kPointer);
  mPointer->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
  mPointer->setPosition(convertToNodeSpace(at));
  mPointer->runAction(PotActions::pointerBob());
  addChild(mPointer);
}

void PotTutorial::removePointer() {
  if (!mPointer) return;
  mPointer->removeFromParent();
  mPointer = nullptr;
}

void PotTutorial::update(float) {
  if (mWaiting) return;
  switch (getTutoStep()) {
    case EPotTutoStep_Explain:
      // Set before the delay starts; otherwise each frame of that half second would queue another
      // dialog.
      mWaiting = true;
      runAction(Sequence::create(DelayTime::create(kExplainDelay), CallFunc::create([this] {
                                   const std::vector<DialogData> rows = {DialogContent::kPotTutorialBorn,
                                                                         DialogContent::kPotTutorialProfile};
                                   if (StepDialog* d = StepDialog::create(
                                           rows, [this] { advance(); }, nullptr)) {
                                     addChild(d);
                                   } else {
                                     // Without a dialog no end callback would come, and the guide
                                     // would stay on this step.
                                     advance();
                                   }
                                 })));
      return;
    case EPotTutoStep_PointMubbo:
      // A pot without a character has nothing to point at and no card to open.
      if (mMubbo == EItemMubbo_Max) {
        // Index 1 becomes 2; the next frame's removePointer finds nothing to remove and moves on
        // to 3, the rewards.
        advance();
        return;
      }
      addPointer(mPosition);
      mWaiting = true;
      return;
    case EPotTutoStep_RemovePointer:
      removePointer();
      advance();
      return;
    case EPotTutoStep_Rewards: {
      mWaiting = true;
      const std::vector<DialogData> rows = {DialogContent::kPotTutorialNewPot,
                                            DialogContent::kPotTutorialFull,
                                            DialogContent::kPotTutorialBoilOn};
      auto done = [this] {
        advance();
        // Stored here and not at End, so leaving while the menu pointer is still showing does not
        // bring the guide back.
        SaveData::getInstance()->setTutorialPot(ETutorialPot_Init, true);
      };
      if (StepDialog* d = StepDialog::create(rows, done, nullptr)) {
        addChild(d);
      } else {
        done();
      }
      return;
    }
    case EPotTutoStep_PointMenu:
      if (mMenu) mMenu->setRadioItemEnabled(ETopMenuLayerStatus_Boil, true);
      addPointer(Vec2(kMenuPointerX, kMenuPointerY));
      mWaiting = true;
      return;
    case EPotTutoStep_End:
      // The parent may hold the last reference, so no member may be used after this call.
      removeFromParent();
      return;
  }
}
