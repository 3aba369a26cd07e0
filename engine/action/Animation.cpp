/*
 * Builds a list of frames with one reference held per entry, taken in addSpriteFrame() and dropped
 * in the destructor; the other ways of adding frames all end there.
 */
#include "engine/action/Animation.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Animation* Animation::create() {
  return createWith(new Animation(), [](Animation*) {});
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
  Animation* a = create();
  // Null frames are skipped, so the list, and with it the duration, may be shorter than the input
  // suggests.
  for (SpriteFrame* f : frames) a->addSpriteFrame(f);
  a->mDelayPerUnit = delayPerUnit;
  return a;
}

Animation::~Animation() {
  for (SpriteFrame* f : mFrames) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // A frame added twice is retained twice, which matches the destructor's one release per entry.
  frame->retain();
  mFrames.push_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
  if (!texture) return;
  Size s = texture->getContentSize();
  addSpriteFrameWithTexture(texture, Rect(0, 0, s.width, s.height));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
  addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

}  // namespace engine
