/*
 * Implements a panel that draws a colour and then a picture over its own area, both stretched to
 * the content size. The picture is held by a reference taken in setBackGroundImage and given up on
 * replacement or destruction.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace ui {

Layout* Layout::create() {
  return createInit(new Layout());
}

bool Layout::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0, 0));
  return true;
}

Layout::~Layout() {
  if (mBackgroundTexture) mBackgroundTexture->release();
}

void Layout::setBackGroundImage(const std::string& file) {
  Texture2D* texture = file.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(file);
  // The new reference comes first, as reloading the same file may return the texture already held.
  if (texture) texture->retain();
  if (mBackgroundTexture) mBackgroundTexture->release();
  mBackgroundTexture = texture;
  mBackgroundFile = file;
}

void Layout::draw(Renderer* renderer, const AffineTransform& transform) {
  Rect whole(Vec2::ZERO, getContentSize());
  if (mBackgroundColor.a > 0) {
    // The colour's own alpha is scaled by the displayed opacity: 128 at opacity 128 gives 16384 /
    // 255, cut to 64.
    Color4B color = renderer->tint(Color3B(mBackgroundColor.r, mBackgroundColor.g, mBackgroundColor.b),
                                   static_cast<uint8_t>(mBackgroundColor.a * getDisplayedOpacity() / 255));
    renderer->drawQuad(nullptr, whole, getContentSize(), transform, color);
  }
  if (mBackgroundTexture) {
    Rect texels(Vec2::ZERO, mBackgroundTexture->getContentSize());
    renderer->drawQuad(mBackgroundTexture, texels, getContentSize(), transform, drawColor(renderer));
  }
}

}  // namespace ui
}  // namespace engine
