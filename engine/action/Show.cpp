/*
 * Makes the target visible on each update; with no target set, update does nothing.
 */
#include "engine/action/Show.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

Show* Show::create() {
  return createWith(new Show(), [](Show*) {});
}

void Show::update(float) {
  if (mTarget) mTarget->setVisible(true);
}

Show* Show::clone() const {
  return create();
}

}  // namespace engine
