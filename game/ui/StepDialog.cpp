#include "game/ui/StepDialog.h"

#include <string>

#include "engine/base/Create.h"
#include "game/ui/GenericDialog.h"

StepDialog* StepDialog::create(const std::vector<DialogData>& rows, const Callback& endCallback,
                               const Callback& allConfirmedCallback) {
  return engine::createWith(new StepDialog(rows, endCallback, allConfirmedCallback),
                            [](StepDialog* d) { return d->init(); });
}

bool StepDialog::init() {
  if (!engine::Layer::init()) return false;
  for (int page = 0; page < static_cast<int>(mRows.size()); ++page) mShowSe[page] = kSeWindowOpen;
  mReplace.clear();
  mColor.clear();
  return true;
}

StepDialog::~StepDialog() {
  holdPage(nullptr);
}

void StepDialog::holdPage(GenericDialog* page) {
  if (mPage) {
    // A page left on screen after this layer has gone must not call it.
    if (!page) mPage->setCallback(nullptr);
    mPage->release();
  }
  mPage = page;
  if (mPage) mPage->retain();
}

void StepDialog::onEnter() {
  engine::Layer::onEnter();
  scheduleUpdate();
}

void StepDialog::onExit() {
  unscheduleUpdate();
  engine::Layer::onExit();
}

void StepDialog::update(float) {
  // Start and show fall through, so an empty list ends at the first update.
  if (mState == kStart) {
    mIndex = 0;
    mState = kShowPage;
  }
  if (mState == kShowPage) showPage();
  if (mState == kFinish) finish();
}

void StepDialog::showPage() {
  if (mIndex >= static_cast<int>(mRows.size())) {
    mState = kFinish;
    return;
  }
  GenericDialog* page = GenericDialog::create(mRows[mIndex]);
  if (!page) {
    mState = kFinish;
    return;
  }
  page->setCallback([this, page](DialogButton button) { onAnswer(page, button); });
  if (mIndex == static_cast<int>(mRows.size()) - 1)
    page->setDecisionSe(mDecisionEndSe);
  else
    page->setIsCloseAction(false);
  auto se = mShowSe.find(mIndex);
  if (se != mShowSe.end()) page->setShowSe(se->second);
  auto value = mReplace.find(mIndex);
  if (value != mReplace.end()) page->replaceMessage("%d", std::to_string(value->second));
  auto color = mColor.find(mIndex);
  if (color != mColor.end()) page->setColor(color->second);
  holdPage(page);
  page->show();
  mState = kWaitAnswer;
}

void StepDialog::onAnswer(GenericDialog* page, int button) {
  if (page != mPage || mState != kWaitAnswer) return;
  // Inside the page's own callback: let go of it without touching that callback.
  mPage->release();
  mPage = nullptr;
  if (button == DialogButton_Yes) {
    ++mIndex;
    mState = kShowPage;
    if (mIndex >= static_cast<int>(mRows.size())) mAllConfirmed = true;
  } else {
    page->setIsCloseAction(true);
    mState = kFinish;
  }
}

void StepDialog::finish() {
  // The callbacks may remove this layer's parent; keep the layer alive until it has removed itself.
  if (mFinished) return;
  mFinished = true;
  retain();
  if (mAllConfirmed && mAllConfirmedCallback) mAllConfirmedCallback();
  if (mEndCallback) mEndCallback();
  removeFromParentAndCleanup(true);
  release();
}
