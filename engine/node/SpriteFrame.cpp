/*
 * Pairs a texture with a rectangle and keeps the texture alive for as long as the frame exists.
 */
#include "engine/node/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  return createWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  // Checked before allocation, so a frame made here has a texture; Sprite::setSpriteFrame retains
  // it without a check.
  if (!texture) return nullptr;
  return createWith(new SpriteFrame(), [&](SpriteFrame* frame) {
    texture->retain();
    frame->mTexture = texture;
    frame->mRect = rect;
  });
}

SpriteFrame::~SpriteFrame() {
  if (mTexture) mTexture->release();
}

}  // namespace engine
