#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls startWithTarget once, then step(dt)
// once per tick until isDone(); step turns time into progress and calls update(t), t in [0, 1].
// An action drives one node at a time; to run the same effect on several nodes, run a clone() on each.
class Action : public Ref {
 public:
  // A new, unstarted action with the same settings, inner actions cloned too; autoreleased.
  virtual Action* clone() const = 0;
  virtual void startWithTarget(Node* target);
  // Forgets the target; called when the action finishes.
  virtual void stop();
  virtual void step(float dt);
  virtual void update(float t);
  virtual bool isDone() const;

  Node* getTarget() const { return mTarget; }

 protected:
  Action() = default;
  Node* mTarget = nullptr;
};

}  // namespace engine
