/*
 * Follows one touch at a time and keeps the retained selection apart from the item under the
 * finger. onTouchBegan starts tracking, and ending, cancelling or leaving the scene returns to
 * waiting through endTracking. holdSelection changes only the reference; the highlight is the
 * caller's job.
 */
#include "game/ui/RadioMenu.h"

#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/menu/MenuItem.h"

using engine::MenuItem;

RadioMenu* RadioMenu::create() {
  return engine::createInit(new RadioMenu());
}

RadioMenu::~RadioMenu() {
  holdSelection(nullptr);
}

void RadioMenu::holdSelection(MenuItem* item) {
  // Retaining before releasing keeps the item alive when it is already the selection.
  if (item) item->retain();
  if (mSelection) mSelection->release();
  mSelection = item;
}

void RadioMenu::setSelection(MenuItem* item) {
  if (mSelection) mSelection->unselected();
  holdSelection(item);
  if (mSelection) mSelection->selected();
}

void RadioMenu::setSelection(int index) {
  const auto& children = getChildren();
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return;
  if (auto* item = dynamic_cast<MenuItem*>(children[index])) setSelection(item);
}

bool RadioMenu::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (mState != State::WAITING || !isVisible() || !mEnabled || !isShownOnScreen()) return false;
  MenuItem* item = getItemForTouch(touch);
  if (!item) return false;
  item->selected();
  setSelectedItem(item);
  mState = State::TRACKING_TOUCH;
  mTrackedTouch = touch->getID();
  return true;
}

void RadioMenu::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  MenuItem* item = getItemForTouch(touch);
  MenuItem* touched = mSelectedItem;
  if (!item) {
    // The selection keeps its highlight while the finger moves over other items.
    if (touched && touched != mSelection) touched->unselected();
  } else if (item != touched) {
    item->selected();
    if (touched && touched != mSelection) touched->unselected();
    setSelectedItem(item);
  } else if (!item->isSelected()) {
    item->selected();  // back onto the touched item after leaving it
  }
}

void RadioMenu::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  // activate can run code that drops this menu or the item, so both are held until the last line.
  retain();
  MenuItem* touched = mSelectedItem;
  if (touched) touched->retain();
  // Clears the tracked item and returns to waiting before activate runs, which is why the item was
  // copied first.
  endTracking();
  // The item may have been taken out of the menu during the touch.
  if (touched && touched->getParent() == this) {
    if (!mSelection) {
      holdSelection(touched);
      touched->activate();
    } else if (touched != mSelection && touched->isSelected()) {
      // Leaving an item unselects it in onTouchMoved, so a release beside it does not get here.
      mSelection->unselected();
      holdSelection(touched);
      touched->activate();
    }
  }
  if (touched) touched->release();
  release();
}

void RadioMenu::onTouchCancelled(engine::Touch* touch, engine::Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  MenuItem* touched = mSelectedItem;
  if (touched && touched != mSelection) touched->unselected();
  if (mSelection) mSelection->selected();
  endTracking();
}

void RadioMenu::onExit() {
  if (mState == State::TRACKING_TOUCH) {
    if (mSelectedItem && mSelectedItem != mSelection) mSelectedItem->unselected();
    endTracking();
  }
  Menu::onExit();
}

void RadioMenu::endTracking() {
  setSelectedItem(nullptr);
  mState = State::WAITING;
  mTrackedTouch = -1;
}
