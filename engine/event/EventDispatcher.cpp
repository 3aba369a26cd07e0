/*
 * Routes touches, keys and custom events to the registered listeners. mListeners holds them in
 * registration order with one reference each, while mByNode indexes those bound to a node. Touch
 * and key dispatch walk the running scene through orderedListeners(); custom events scan
 * mListeners by name. Each dispatch loops over a retained Snapshot and asks active() before a
 * listener's callback, since callbacks may add or remove listeners. A touch stays in mTouches from
 * its began to its ended or cancelled phase, and the claims and mSwallowed flag set at began
 * decide who gets the later phases.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchAllAtOnce.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/Scene.h"

namespace engine {

namespace {
// Keeps listeners (and their nodes) alive while their callbacks run.
class Snapshot {
 public:
  // Owns its own list, so a callback that changes mListeners or mByNode does not disturb the loop
  // running over it.
  explicit Snapshot(std::vector<EventListener*> listeners) : mListeners(std::move(listeners)) {
    for (EventListener* l : mListeners) l->retain();
  }
  ~Snapshot() {
    for (EventListener* l : mListeners) l->release();
  }
  const std::vector<EventListener*>& get() const { return mListeners; }

 private:
  std::vector<EventListener*> mListeners;
};

// Holds the current node through one callback, which may drop the last other reference to it. Null
// is accepted because custom listeners can have no node.
class NodeGuard {
 public:
  explicit NodeGuard(Node* node) : mNode(node) {
    if (mNode) mNode->retain();
  }
  ~NodeGuard() {
    if (mNode) mNode->release();
  }

 private:
  Node* mNode;
};
}  // namespace

// Touches still down are released without a cancelled phase.
EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
  for (auto& kv : mTouches) kv.second->release();
}

// The node is stored as a plain pointer and not retained, so its listeners must be removed before
// it is destroyed.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->isRegistered()) return;
  listener->retain();
  listener->setRegistration(node, true);
  mListeners.push_back(listener);
  std::vector<EventListener*>& onNode = mByNode[node];
  // Keeps the node's own listeners last: adding b to [a, own] gives [a, b, own]. The flag is read
  // only here, so setOwnedByNode() has to come before registration.
  auto position = listener->isOwnedByNode()
                      ? onNode.end()
                      : std::find_if(onNode.begin(), onNode.end(),
                                     [](const EventListener* l) { return l->isOwnedByNode(); });
  onNode.insert(position, listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  listener->retain();
  // With no node there is no mByNode entry, and active() does not depend on any scene.
  listener->setRegistration(nullptr, true);
  mListeners.push_back(listener);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->isRegistered()) return;
  Node* node = listener->getAssociatedNode();
  if (node) {
    auto it = mByNode.find(node);
    if (it != mByNode.end()) {
      auto& v = it->second;
      v.erase(std::remove(v.begin(), v.end(), listener), v.end());
      if (v.empty()) mByNode.erase(it);
    }
  }
  mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
  // Clearing the flag makes a dispatch in progress skip this listener. The release comes last
  // because it may destroy the listener.
  listener->setRegistration(nullptr, false);
  listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  // Collected first, because removeEventListener() erases from mListeners and would break a loop
  // over it.
  std::vector<EventListener*> doomed;
  for (EventListener* l : mListeners)
    if (l->getType() == EventListener::Type::CUSTOM &&
        static_cast<EventListenerCustom*>(l)->getEventName() == eventName)
      doomed.push_back(l);
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  auto it = mByNode.find(node);
  if (it == mByNode.end()) return;
  // A copy is needed: each removal edits this vector, and the last one erases the map entry that
  // holds it.
  std::vector<EventListener*> doomed = it->second;
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> doomed = mListeners;
  for (EventListener* l : doomed) removeEventListener(l);
}

// Asked right before the callbacks and not just when the list is built, because an earlier
// callback may have removed or disabled the listener or taken its node out of the scene.
bool EventDispatcher::active(const EventListener* l) {
  if (!l->isRegistered() || !l->isEnabled()) return false;
  const Node* node = l->getAssociatedNode();
  return !node || node->isRunning();
}

// Appends the listeners of a subtree front to back, relying on children being sorted by ascending
// local z. With children at z -1, 0 and 2 the order is 2, 0, the node itself, then -1.
void EventDispatcher::collect(Node* node, std::vector<EventListener*>* out) const {
  const std::vector<Node*>& children = node->getChildren();
  size_t i = children.size();
  while (i > 0 && children[i - 1]->getLocalZOrder() >= 0) collect(children[--i], out);
  auto it = mByNode.find(node);
  if (it != mByNode.end()) out->insert(out->end(), it->second.begin(), it->second.end());
  while (i > 0) collect(children[--i], out);
}

std::vector<EventListener*> EventDispatcher::orderedListeners() const {
  std::vector<EventListener*> out;
  Scene* scene = Director::getInstance()->getRunningScene();
  // No scene, or a transition, gives an empty list: nobody is called, yet dispatchTouch() still
  // does its bookkeeping.
  if (scene && !scene->isTransition()) collect(scene, &out);
  return out;
}

// Updates the touch record, calls the listeners, then forgets the touch if the phase finishes it.
// When touch 3 begins at (10, 20) and moves to (15, 20), the second call reuses the stored Touch,
// whose delta becomes (5, 0).
void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int touchId, const Vec2& location) {
  Touch* touch = nullptr;
  auto found = mTouches.find(touchId);
  if (code == EventTouch::EventCode::BEGAN) {
    if (found != mTouches.end()) {
      // A second down for a touch that never ended: cancel the old one for its claimants first.
      dispatchTouch(EventTouch::EventCode::CANCELLED, touchId, found->second->getLocation());
      // The nested call may have erased the entry and left `found` dangling, so it is looked up
      // again before anything still under this id is dropped.
      found = mTouches.find(touchId);
      if (found != mTouches.end()) {
        found->second->release();
        mTouches.erase(found);
      }
    }
    touch = new Touch();
    touch->setTouchInfo(touchId, location, true);
    mTouches[touchId] = touch;
  } else {
    if (found == mTouches.end()) return;  // no began for this touch
    touch = found->second;
    touch->setTouchInfo(touchId, location, false);
  }
  // A callback may dispatch the same id again and release the map's reference; this one keeps
  // `touch` valid to the end of the call.
  touch->retain();
  bool finishes = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;

  // While disabled nobody is called, but positions are still updated and a finishing touch is
  // still cleaned up.
  if (mEnabled) {
    Snapshot snapshot(orderedListeners());
    EventTouch event(code, {touch});
    bool swallowed = false;
    if (code == EventTouch::EventCode::BEGAN) {
      for (EventListener* l : snapshot.get()) {
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !active(l)) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(l);
        if (!one->onTouchBegan) continue;
        NodeGuard guard(one->getAssociatedNode());
        event.setCurrentTarget(one->getAssociatedNode());
        bool claimed = one->onTouchBegan(touch, &event);
        if (!claimed) continue;
        // The callback may have removed its own listener; such a listener must not keep a claim.
        if (one->isRegistered()) one->setClaimed(touchId, true);
        // A claim without swallowing lets the scan go on, so several listeners can claim one
        // touch.
        if (one->isSwallowTouches()) {
          swallowed = true;
          break;
        }
      }
      // Remembered for the whole touch, so a swallowed began also hides the moved, ended and
      // cancelled phases from all-at-once listeners.
      mSwallowed[touchId] = swallowed;
    } else {
      swallowed = mSwallowed[touchId];
      for (EventListener* l : snapshot.get()) {
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(l);
        if (!one->hasClaimed(touchId)) continue;
        // Dropped before the active() test and the callback, so a disabled listener loses its
        // claim too and a callback already sees the touch as unclaimed.
        if (finishes) one->setClaimed(touchId, false);
        if (!active(one)) continue;
        NodeGuard guard(one->getAssociatedNode());
        event.setCurrentTarget(one->getAssociatedNode());
        if (code == EventTouch::EventCode::MOVED && one->onTouchMoved) one->onTouchMoved(touch, &event);
        if (code == EventTouch::EventCode::ENDED && one->onTouchEnded) one->onTouchEnded(touch, &event);
        if (code == EventTouch::EventCode::CANCELLED && one->onTouchCancelled)
          one->onTouchCancelled(touch, &event);
      }
    }
    if (!swallowed) {
      std::vector<Touch*> touches{touch};
      for (EventListener* l : snapshot.get()) {
        if (l->getType() != EventListener::Type::TOUCH_ALL_AT_ONCE || !active(l)) continue;
        auto* all = static_cast<EventListenerTouchAllAtOnce*>(l);
        NodeGuard guard(all->getAssociatedNode());
        event.setCurrentTarget(all->getAssociatedNode());
        switch (code) {
          case EventTouch::EventCode::BEGAN:
            if (all->onTouchesBegan) all->onTouchesBegan(touches, &event);
            break;
          case EventTouch::EventCode::MOVED:
            if (all->onTouchesMoved) all->onTouchesMoved(touches, &event);
            break;
          case EventTouch::EventCode::ENDED:
            if (all->onTouchesEnded) all->onTouchesEnded(touches, &event);
            break;
          case EventTouch::EventCode::CANCELLED:
            if (all->onTouchesCancelled) all->onTouchesCancelled(touches, &event);
            break;
        }
      }
    }
  }

  if (finishes) {
    // Also reaches claimants outside the snapshot, such as those whose node left the running
    // scene. Otherwise a later touch with the same id would find an old claim.
    for (EventListener* l : mListeners)
      if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(l)->setClaimed(touchId, false);
    auto it = mTouches.find(touchId);
    // A callback may have begun a new touch under this id; that entry belongs to the new touch and
    // must stay.
    if (it != mTouches.end() && it->second == touch) {
      touch->release();
      mTouches.erase(it);
      mSwallowed.erase(touchId);
    }
  }
  touch->release();
}

// A node appears once for each of its claiming listeners, and the returned pointers are not
// retained.
std::vector<Node*> EventDispatcher::getClaimingNodes(int touchId) const {
  std::vector<Node*> nodes;
  for (EventListener* l : orderedListeners()) {
    if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
    if (static_cast<EventListenerTouchOneByOne*>(l)->hasClaimed(touchId))
      nodes.push_back(l->getAssociatedNode());
  }
  return nodes;
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
  if (!mEnabled) return;
  Snapshot snapshot(orderedListeners());
  EventKeyboard event(code, pressed);
  for (EventListener* l : snapshot.get()) {
    if (l->getType() != EventListener::Type::KEYBOARD || !active(l)) continue;
    auto* key = static_cast<EventListenerKeyboard*>(l);
    NodeGuard guard(key->getAssociatedNode());
    event.setCurrentTarget(key->getAssociatedNode());
    if (pressed && key->onKeyPressed) key->onKeyPressed(code, &event);
    if (!pressed && key->onKeyReleased) key->onKeyReleased(code, &event);
  }
}

// The event lives on the stack, so listeners must not keep its pointer after their callback.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  EventCustom event(eventName, userData);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(EventCustom* event) {
  if (!event || !mEnabled) return;
  std::vector<EventListener*> matching;
  // Does not go through orderedListeners(), so custom events are still delivered during a
  // transition.
  for (EventListener* l : mListeners)
    if (l->getType() == EventListener::Type::CUSTOM &&
        static_cast<EventListenerCustom*>(l)->getEventName() == event->getEventName())
      matching.push_back(l);
  Snapshot snapshot(std::move(matching));
  for (EventListener* l : snapshot.get()) {
    if (!active(l)) continue;
    auto* custom = static_cast<EventListenerCustom*>(l);
    NodeGuard guard(custom->getAssociatedNode());
    event->setCurrentTarget(custom->getAssociatedNode());
    if (custom->onEvent) custom->onEvent(event);
  }
}

}  // namespace engine
