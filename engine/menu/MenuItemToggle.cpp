/*
 * Steps through a list of sub-items, attaching the current one as a child and taking its size. The
 * list holds its own reference to each sub-item until destruction, so detached ones stay alive.
 */
#include "engine/menu/MenuItemToggle.h"

#include "engine/base/Create.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback,
                                                   const std::vector<MenuItem*>& items) {
  return createWith(new MenuItemToggle(), [&](MenuItemToggle* toggle) {
    toggle->initWithCallback(callback);
    for (MenuItem* item : items)
      if (item) toggle->addSubItem(item);
    toggle->mIndex = 0;
    if (!toggle->mItems.empty()) {
      toggle->mIndex = 1;  // force the first selection to attach the item
      toggle->setSelectedIndex(0);
    }
  });
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
  return createWithCallback(Callback(), std::vector<MenuItem*>{item});
}

MenuItemToggle::~MenuItemToggle() {
  for (MenuItem* item : mItems) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  item->retain();
  mItems.push_back(item);
  if (mItems.size() == 1) {
    // setSelectedIndex() ignores the current index, so 1, which is out of range for one item, lets
    // the choice of 0 go through.
    mIndex = 1;
    setSelectedIndex(0);
  }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  return mIndex < mItems.size() ? mItems[mIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
  if (index >= mItems.size() || index == mIndex) return;
  if (MenuItem* current = getSelectedItem()) {
    // The item may have moved to another parent since, which must keep it.
    if (current->getParent() == this) removeChild(current, false);
  }
  mIndex = index;
  MenuItem* item = mItems[index];
  if (item->getParent()) item->removeFromParentAndCleanup(false);
  addChild(item);
  item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  item->setPosition(Vec2::ZERO);
  setContentSize(item->getContentSize());
}

void MenuItemToggle::activate() {
  if (!isEnabled() || mItems.empty()) return;
  // With three items, index 2 wraps to (2 + 1) % 3 = 0. Stepping first lets the callback read the
  // new index.
  setSelectedIndex((mIndex + 1) % mItems.size());
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Detached sub-items are updated too, so a later step shows them in the right state.
  for (MenuItem* item : mItems) item->setEnabled(enabled);
}

}  // namespace engine
