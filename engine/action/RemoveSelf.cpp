/*
 * Detaches the target from its parent on update, passing on the stored cleanup flag, which a clone
 * keeps as well.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createWith(new RemoveSelf(), [&](RemoveSelf* a) { a->mCleanup = cleanup; });
}

void RemoveSelf::update(float) {
  if (mTarget) mTarget->removeFromParentAndCleanup(mCleanup);
}

RemoveSelf* RemoveSelf::clone() const {
  return create(mCleanup);
}

}  // namespace engine
