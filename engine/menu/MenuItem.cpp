/*
 * Sets up a basic menu item, stores its selected and enabled flags, and runs its callback on
 * activation.
 */
#include "engine/menu/MenuItem.h"

#include "engine/base/Create.h"

namespace engine {

MenuItem* MenuItem::create() {
  return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback) {
  return createWith(new MenuItem(), [&](MenuItem* item) { item->initWithCallback(callback); });
}

bool MenuItem::init() {
  return initWithCallback(Callback());
}

bool MenuItem::initWithCallback(const Callback& callback) {
  Node::init();
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  mCallback = callback;
  return true;
}

void MenuItem::activate() {
  // Calling an empty std::function would throw, so an item without a callback does nothing.
  if (!mEnabled || !mCallback) return;
  // Keeps the item valid until the callback returns, even if it drops the last other reference.
  retain();
  Callback callback = mCallback;  // the callback may replace itself or remove the item
  callback(this);
  release();
}

void MenuItem::selected() {
  mSelected = true;
}
void MenuItem::unselected() {
  mSelected = false;
}
void MenuItem::setEnabled(bool enabled) {
  mEnabled = enabled;
}

}  // namespace engine
