/*
 * Deletes an object when its last reference goes, either directly or through the autorelease pool.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  assert(mReferenceCount > 0);
  ++mReferenceCount;
}

void Ref::release() {
  assert(mReferenceCount > 0);
  // The object may be gone after this, so no member can be touched.
  if (--mReferenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

}  // namespace engine
