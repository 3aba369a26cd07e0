#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/event/EventKeyboard.h"
#include "engine/event/EventTouch.h"
#include "engine/math/Vec2.h"

namespace engine {

class EventCustom;
class EventListener;
class EventListenerCustom;
class Node;
class Touch;

// Delivers touches, keys and custom events to listeners.
// Touch and key listeners are tied to nodes ("scene-graph priority") and are asked front-most first: the
// reverse of the drawing order, listeners of one node in registration order, the node's own listener
// (EventListener::setOwnedByNode) after the others. Only nodes of the running scene take part, visible or
// not. Every one-by-one listener comes before any all-at-once listener.
// Input arriving while a transition runs is dropped. Listeners added during a dispatch join from the next
// one; listeners removed during a dispatch get nothing more.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();

  // Holds a reference to the listener. Registering a registered listener again does nothing.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // A custom-event listener not tied to any node; returns it (the dispatcher holds it).
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);
  void removeEventListener(EventListener* listener);
  // Every custom listener for the name.
  void removeCustomEventListeners(const std::string& eventName);
  void removeEventListenersForTarget(const Node* node);
  void removeAllEventListeners();

  // Synchronous, in registration order.
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
  void dispatchEvent(EventCustom* event);

  // Input on the engine thread: one phase of touch `touchId` at a design point (origin bottom-left).
  void dispatchTouch(EventTouch::EventCode code, int touchId, const Vec2& location);
  void dispatchKey(EventKeyboard::KeyCode code, bool pressed);
  // The nodes whose one-by-one listeners hold touch `touchId`, front-most first.
  std::vector<Node*> getClaimingNodes(int touchId) const;

  void setEnabled(bool enabled) { mEnabled = enabled; }
  bool isEnabled() const { return mEnabled; }
  size_t getListenerCount() const { return mListeners.size(); }

 private:
  void collect(Node* node, std::vector<EventListener*>* out) const;
  std::vector<EventListener*> orderedListeners() const;
  static bool active(const EventListener* listener);

  std::vector<EventListener*> mListeners;
  std::unordered_map<const Node*, std::vector<EventListener*>> mByNode;
  std::map<int, Touch*> mTouches;
  std::map<int, bool> mSwallowed;
  bool mEnabled = true;
};

}  // namespace engine
