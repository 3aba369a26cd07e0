#include "engine/action/RemoveSelf.h"

#include "engine/node/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  RemoveSelf* a = new RemoveSelf();
  a->mCleanup = cleanup;
  a->autorelease();
  return a;
}

void RemoveSelf::update(float) {
  if (mTarget) mTarget->removeFromParentAndCleanup(mCleanup);
}

}  // namespace engine
