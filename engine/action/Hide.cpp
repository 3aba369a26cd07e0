/*
 * Hides the target on update, whatever the progress value; without a target it does nothing.
 */
#include "engine/action/Hide.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

Hide* Hide::create() {
  return createWith(new Hide(), [](Hide*) {});
}

void Hide::update(float) {
  if (mTarget) mTarget->setVisible(false);
}

Hide* Hide::clone() const {
  return create();
}

}  // namespace engine
