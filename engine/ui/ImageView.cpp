/*
 * Draws a picture, or part of it, as one quad stretched over the widget's content size. Both
 * loadTexture and setTextureRect reset that size, so a custom size must be set after them.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() {
  return createInit(new ImageView());
}

ImageView* ImageView::create(const std::string& file) {
  ImageView* view = create();
  if (view) view->loadTexture(file);
  return view;
}

ImageView::~ImageView() {
  if (mTexture) mTexture->release();
}

void ImageView::loadTexture(const std::string& file) {
  Texture2D* texture = file.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(file);
  // Retained before the old one is released, since both may be the same texture when a file is
  // loaded again.
  if (texture) texture->retain();
  if (mTexture) mTexture->release();
  mTexture = texture;
  mFile = file;
  // Without a texture the size drops to zero.
  Size size = texture ? texture->getContentSize() : Size::ZERO;
  mTextureRect = Rect(Vec2::ZERO, size);
  setContentSize(size);
}

void ImageView::setTextureRect(const Rect& rect) {
  mTextureRect = rect;
  setContentSize(rect.size);
}

void ImageView::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!mTexture) return;
  renderer->drawQuad(mTexture, mTextureRect, getContentSize(), transform, drawColor(renderer));
}

}  // namespace ui
}  // namespace engine
