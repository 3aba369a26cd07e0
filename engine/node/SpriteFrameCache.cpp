/*
 * Maps names to frames in one process-wide instance, created on first use and never deleted.
 */
#include "engine/node/SpriteFrameCache.h"

#include "engine/node/SpriteFrame.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache* sInstance = new SpriteFrameCache();
  return sInstance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Retained before the old entry goes: adding the same frame again under its name could otherwise
  // destroy it.
  frame->retain();
  removeSpriteFrameByName(name);
  mFrames[name] = frame;
}

// The pointer is borrowed: a caller that keeps it past the frame's removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = mFrames.find(name);
  return it == mFrames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = mFrames.find(name);
  if (it == mFrames.end()) return;
  it->second->release();
  mFrames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& kv : mFrames) kv.second->release();
  mFrames.clear();
}

}  // namespace engine
