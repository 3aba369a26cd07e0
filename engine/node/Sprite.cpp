/*
 * Holds one reference to a texture and the rectangle of it to show. File names are resolved
 * through the director's texture cache and frames are taken apart into texture and rectangle, so
 * those init variants end in initWithTexture(texture, rect). Changes of rectangle go through
 * setTextureRect, which gives the node the same content size; draw passes both to the renderer
 * with the displayed colour and opacity.
 */
#include "engine/node/Sprite.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/SpriteFrame.h"
#include "engine/node/SpriteFrameCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Sprite::Sprite() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Sprite::~Sprite() {
  if (mTexture) mTexture->release();
}

Sprite* Sprite::create() {
  return createWith(new Sprite(), [](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& filename) {
  return createWith(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  return createWith(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return createWith(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWith(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createWith(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
// An unknown name arrives as a null frame, which initWithSpriteFrame rejects.
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() {
  return Node::init();
}

bool Sprite::initWithFile(const std::string& filename) {
  if (filename.empty()) return false;
  return initWithTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  if (filename.empty()) return false;
  return initWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  Size s = texture->getContentSize();
  return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  // Both checks come before the texture is retained, so a failure leaves the old picture and its
  // reference in place.
  if (!texture || !Node::init()) return false;
  // Retained before the old one is released: both may be the same texture, and the release could
  // otherwise destroy it.
  texture->retain();
  if (mTexture) mTexture->release();
  mTexture = texture;
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  return initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTexture(Texture2D* texture) {
  // Setting the current texture again changes nothing, so a partial rectangle is not widened to
  // the whole texture.
  if (texture == mTexture) return;
  if (texture) texture->retain();
  if (mTexture) mTexture->release();
  mTexture = texture;
  // With null the rectangle and content size stay, so a sprite that had a size goes on drawing,
  // now as a solid rectangle.
  if (texture) {
    Size s = texture->getContentSize();
    setTextureRect(Rect(0, 0, s.width, s.height));
  }
}

void Sprite::setTexture(const std::string& filename) {
  setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

void Sprite::setTextureRect(const Rect& rect) {
  mRect = rect;
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  Texture2D* texture = frame->getTexture();
  // Frames that share the current texture change just the rectangle. The retain needs no null
  // check, as SpriteFrame::createWithTexture makes no frame without a texture.
  if (texture != mTexture) {
    texture->retain();
    if (mTexture) mTexture->release();
    mTexture = texture;
  }
  setTextureRect(frame->getRect());
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  renderer->drawQuad(mTexture, mRect, size, transform,
                     renderer->tint(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
