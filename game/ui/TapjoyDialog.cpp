/*
 * Shows a dialog from a JSON layout and turns its two buttons into exactly one outcome callback
 * route. Both click handlers hand their work to answerOnce together with a sound effect. Starting
 * while online passes the dialog to TapjoyIF as the receiver, and the end callback waits until
 * tapjoyFinished is called from there. Starting offline or cancelling runs the cancel callback
 * instead. The destructor withdraws the dialog from TapjoyIF, because that side holds a plain
 * pointer to it.
 */
#include "game/ui/TapjoyDialog.h"

#include "engine/base/Create.h"
#include "engine/ui/Widget.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"

namespace {
// Analytics labels by offer type.
const char* const kStartLabels[] = {"[確率]無料で札束ゲット", "[札束不足]無料で札束ゲット"};

// Acts on ENDED alone, so pressing, moving or a cancelled touch does nothing. The dialog is
// captured as a plain pointer, which suits buttons that live inside its own layout.
void onEnded(engine::ui::Widget* button, void (TapjoyDialog::*handler)(), TapjoyDialog* dialog) {
  if (!button) return;
  button->addTouchEventListener([dialog, handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) (dialog->*handler)();
  });
}
}  // namespace

TapjoyDialog* TapjoyDialog::create() {
  return engine::createWith(new TapjoyDialog(), [](TapjoyDialog* d) { return d->init(); });
}

TapjoyDialog::~TapjoyDialog() {
  PlatformIF::TapjoyIF::clearCallback(this);
}

bool TapjoyDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  if (!mLayout) {
    // The base init may already have attached the dialog to the scene, so it is taken off before
    // failure is reported.
    removeFromParentAndCleanup(true);
    return false;
  }
  addChild(mLayout, 1);
  engine::Node* offer = mLayout->getChildByName("freebill_00");
  if (offer) {
    // A missing child or one that is not a Widget becomes null here, and onEnded skips it, leaving
    // the dialog without that button.
    onEnded(dynamic_cast<engine::ui::Widget*>(offer->getChildByName("button_00")),
            &TapjoyDialog::onClickStart, this);
    onEnded(dynamic_cast<engine::ui::Widget*>(offer->getChildByName("cancel")), &TapjoyDialog::onClickCancel,
            this);
  }
  return true;
}

void TapjoyDialog::onClickStart() {
  answerOnce(kSeDecide, [this] { startOffer(); });
}

void TapjoyDialog::startOffer() {
  // The type is also the index into kStartLabels, so any value other than 0 or 1 goes untracked
  // instead of reading past the array.
  if (mType == ETapjoyType_Random || mType == ETapjoyType_ShortOfMoney)
    GoogleAnalytics::trackButtonEvent(kStartLabels[mType]);
  if (PlatformIF::SnsIF::checkNetwork()) {
    PlatformIF::TapjoyIF::actTapjoy(this);
  } else {
    // No wall opens, so this is the cancel path, not the end of an offer.
    setIsCloseAction(false);
    // The notice is optional: if it cannot be created, the cancel callback still runs.
    if (GenericDialog* notice = GenericDialog::create(DialogContent::kNoNetwork)) notice->show();
    if (mCancelCallback) mCancelCallback();
  }
}

void TapjoyDialog::onClickCancel() {
  answerOnce(kSeCancel, [this] {
    if (mCancelCallback) mCancelCallback();
  });
}

void TapjoyDialog::tapjoyFinished() {
  PlatformIF::TapjoyIF::updateTapjoyPoint(this);
  if (mEndCallback) mEndCallback();
}

void TapjoyDialog::onTapjoyFinished(int) {}
