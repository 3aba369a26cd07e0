/*
 * Queues objects and later calls release() once per queued entry; an object added twice is
 * released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
  static AutoreleasePool* sInstance = new AutoreleasePool();
  return sInstance;
}

void AutoreleasePool::addObject(Ref* object) {
  mObjects.push_back(object);
}

void AutoreleasePool::clear() {
  while (!mObjects.empty()) {
    std::vector<Ref*> batch;
    // Taking the batch out first lets release() queue more objects without disturbing the loop;
    // the outer loop then drains those.
    batch.swap(mObjects);
    for (Ref* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

}  // namespace engine
