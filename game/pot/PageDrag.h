#pragma once

#include "engine/math/Vec2.h"
#include "game/ui/SoundTypes.h"
#include "game/util/Clock.h"

#include <functional>

namespace engine {
class ActionInterval;
class Event;
class FiniteTimeAction;
class Node;
class Touch;
}  // namespace engine

// A sideways page drag: the page follows 0.9 of the finger and, on release, turns when it is at least
// half the width away from rest or the touch was a flick (50 or more within one wall-clock second).
class PageDrag {
 public:
  static constexpr float kFollow = 0.9f;
  static constexpr float kFlickDistance = 50;
  static constexpr float kTurnTime = 0.2f;
  static constexpr float kQuickTurnTime = 0.1f;
  static constexpr SeType kSePage = static_cast<SeType>(2);

  // Remembers where and when the touch began.
  void begin(const engine::Vec2& point);
  // Whether a page now at x (rest 0) turns for a touch released at `end` in a view `width` wide.
  bool turns(float x, float width, const engine::Vec2& end) const;
  // Whether the finger went right (same x: up), which turns to the previous page.
  bool towardsPrev(const engine::Vec2& end) const;

  // The move that takes a page off by `by`: quick when it has been dragged off rest already.
  static engine::FiniteTimeAction* leave(bool dragged, const engine::Vec2& by);
  // The move that brings the next page in by `by`.
  static engine::ActionInterval* enter(const engine::Vec2& by);
  using Began = std::function<bool(engine::Touch*, engine::Event*)>;
  using Phase = std::function<void(engine::Touch*, engine::Event*)>;
  // A swallowing one-at-a-time touch listener on `node` with the three phases.
  static void listen(engine::Node* node, const Began& began, const Phase& moved, const Phase& ended);
  // The same bound to the owner's onTouchBegan, onTouchMoved and onTouchEnded.
  template <class T>
  static void listen(T* owner) {
    listen(
        owner, [owner](engine::Touch* t, engine::Event* e) { return owner->onTouchBegan(t, e); },
        [owner](engine::Touch* t, engine::Event* e) { owner->onTouchMoved(t, e); },
        [owner](engine::Touch* t, engine::Event* e) { owner->onTouchEnded(t, e); });
  }

  // The spring back to `rest`.
  static engine::ActionInterval* snapBack(const engine::Vec2& rest);

 private:
  engine::Vec2 mStart;
  time64 mTime = 0;
};
