#pragma once

namespace engine {

class Node;

// What a listener receives. The current target is the node of the listener being called.
class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, CUSTOM };

  virtual ~Event();
  Type getType() const { return mType; }
  Node* getCurrentTarget() const { return mCurrentTarget; }
  void setCurrentTarget(Node* target) { mCurrentTarget = target; }

 protected:
  explicit Event(Type type) : mType(type) {}

 private:
  Type mType;
  Node* mCurrentTarget = nullptr;
};

}  // namespace engine
