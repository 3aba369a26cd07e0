/*
 * Decides whether a sideways drag turns a page and builds the moves for it. begin has to come
 * before turns and towardsPrev, since both compare the release with the start it stores.
 */
#include "game/pot/PageDrag.h"

#include "engine/action/EaseBackIn.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Node.h"

void PageDrag::begin(const engine::Vec2& point) {
  mStart = point;
  mTime = Clock::now();
}

bool PageDrag::turns(float x, float width, const engine::Vec2& end) const {
  // The finger's distance counts in any direction: 60 within one clock reading turns the page,
  // though at 0.9 the page has moved just 54, far below half of a 640 width.
  const bool flick = Clock::now() - mTime == 0 && mStart.distance(end) >= kFlickDistance;
  return flick || x <= -width / 2 || x >= width / 2;
}

bool PageDrag::towardsPrev(const engine::Vec2& end) const {
  return mStart.x < end.x || (mStart.x == end.x && mStart.y < end.y);
}

engine::FiniteTimeAction* PageDrag::leave(bool dragged, const engine::Vec2& by) {
  // The move is relative, so a page dragged to -200 and moved by -640 ends at -840, still out of
  // view.
  if (dragged) return engine::MoveBy::create(kQuickTurnTime, by);
  return enter(by);
}

engine::ActionInterval* PageDrag::enter(const engine::Vec2& by) {
  return engine::EaseBackIn::create(engine::MoveBy::create(kTurnTime, by));
}

engine::ActionInterval* PageDrag::snapBack(const engine::Vec2& rest) {
  // An absolute move, since the distance to undo differs from drag to drag.
  return engine::EaseBackIn::create(engine::MoveTo::create(kTurnTime, rest));
}

void PageDrag::listen(engine::Node* node, const Began& began, const Phase& moved, const Phase& ended) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = began;
  listener->onTouchMoved = moved;
  listener->onTouchEnded = ended;
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}
