#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// The base of every listener kind. A listener tied to a node takes part only while the node is in the
// running scene; it goes away with the node or on explicit removal.
class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

  Type getType() const { return mType; }
  // A disabled listener receives nothing.
  void setEnabled(bool enabled) { mEnabled = enabled; }
  bool isEnabled() const { return mEnabled; }
  Node* getAssociatedNode() const { return mNode; }
  bool isRegistered() const { return mRegistered; }
  // A node's own listener (a widget's touch listener) runs after every other listener on that node, so a
  // listener the game adds on a widget sees each touch before the widget claims and swallows it.
  void setOwnedByNode(bool owned) { mOwnedByNode = owned; }
  bool isOwnedByNode() const { return mOwnedByNode; }

  // Set by the dispatcher.
  void setRegistration(Node* node, bool registered) {
    mNode = node;
    mRegistered = registered;
  }

 protected:
  explicit EventListener(Type type) : mType(type) {}

 private:
  Type mType;
  bool mEnabled = true;
  bool mRegistered = false;
  bool mOwnedByNode = false;
  Node* mNode = nullptr;
};

}  // namespace engine
