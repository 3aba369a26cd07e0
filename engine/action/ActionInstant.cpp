/*
 * Marks itself done before calling update(1); starting it again clears the mark.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  mDone = false;
}

void ActionInstant::step(float) {
  mDone = true;
  update(1);
}

}  // namespace engine
