/*
 * Turns touches into item selection and activation. The state goes from WAITING to TRACKING_TOUCH
 * when a touch begins on an item, and back on end, cancel or exit. While tracking, mSelectedItem
 * holds a retained item, or null when the finger is off them, and mTrackedTouch is the id of the
 * one touch that counts.
 */
#include "engine/menu/Menu.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/MenuItem.h"

namespace engine {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  return createWith(new Menu(), [&](Menu* menu) { return menu->initWithArray(items); });
}

bool Menu::init() {
  return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  setPosition(Vec2(win.width / 2, win.height / 2));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  int z = 0;
  // Later items get a higher z; {A, null, B} gives A 0 and B 1.
  for (MenuItem* item : items)
    if (item) addChild(item, z++);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

bool Menu::isShownOnScreen() const {
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  if (mState != State::WAITING || !mEnabled || !isShownOnScreen()) return false;
  MenuItem* item = getItemForTouch(touch);
  if (!item) return false;
  setSelectedItem(item);
  mState = State::TRACKING_TOUCH;
  mTrackedTouch = touch->getID();
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  MenuItem* item = getItemForTouch(touch);
  // Moving within one item, or staying off all items, changes nothing.
  if (item == mSelectedItem) return;
  if (mSelectedItem) mSelectedItem->unselected();
  // A null item keeps the state tracking, so sliding back onto an item selects it again.
  setSelectedItem(item);
  if (mSelectedItem) mSelectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  // The item's callback may drop the last other reference to this menu.
  retain();
  MenuItem* item = mSelectedItem;  // the reference moves to this call
  mSelectedItem = nullptr;
  // The state is reset before the callback runs, so a touch or onExit() arriving during activate()
  // finds the menu idle.
  mState = State::WAITING;
  mTrackedTouch = -1;
  if (item) {
    item->unselected();
    // An item taken out of this menu during the touch is not activated.
    if (item->getParent() == this) item->activate();
    item->release();
  }
  release();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
  if (mState != State::TRACKING_TOUCH || touch->getID() != mTrackedTouch) return;
  if (mSelectedItem) mSelectedItem->unselected();
  setSelectedItem(nullptr);
  mState = State::WAITING;
  mTrackedTouch = -1;
}

void Menu::onExit() {
  // Leaving mid-touch must end the tracking, since onTouchBegan() refuses new touches in any state
  // but WAITING.
  if (mState == State::TRACKING_TOUCH) {
    if (mSelectedItem) mSelectedItem->unselected();
    setSelectedItem(nullptr);
    mState = State::WAITING;
    mTrackedTouch = -1;
  }
  Layer::onExit();
}

Menu::~Menu() {
  setSelectedItem(nullptr);
}

void Menu::setSelectedItem(MenuItem* item) {
  // Retaining first keeps the item alive when it is already the selected one.
  if (item) item->retain();
  if (mSelectedItem) mSelectedItem->release();
  mSelectedItem = item;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
  if (!touch) return nullptr;
  const std::vector<Node*>& children = getChildren();
  // Walks from the last child back; i stays one above the index because size_t cannot go below
  // zero.
  for (size_t i = children.size(); i > 0; --i) {
    auto* item = dynamic_cast<MenuItem*>(children[i - 1]);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    Vec2 local = item->convertToNodeSpace(touch->getLocation());
    const Size& s = item->getContentSize();
    if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
  }
  return nullptr;
}

}  // namespace engine
