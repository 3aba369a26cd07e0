/*
 * Default behaviour of an action: it stores the target without retaining it, ignores time and
 * reports done.
 */
#include "engine/action/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  mTarget = target;
}
void Action::stop() {
  mTarget = nullptr;
}
void Action::step(float) {}
void Action::update(float) {}
bool Action::isDone() const {
  return true;
}

}  // namespace engine
