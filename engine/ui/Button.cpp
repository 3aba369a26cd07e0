/*
 * A touchable widget that draws one of up to three pictures, picked at each draw from its enabled
 * and highlighted state. Textures come from the director's cache, and the button keeps its own
 * reference to each until it is replaced or the button is destroyed.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace ui {

Button* Button::create() {
  return createInit(new Button());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

Button::~Button() {
  for (Texture2D* texture : mTextures) {
    if (texture) texture->release();
  }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
  const std::string* files[3] = {&normal, &pressed, &disabled};
  TextureCache* cache = Director::getInstance()->getTextureCache();
  for (int i = 0; i < 3; ++i) {
    Texture2D* texture = files[i]->empty() ? nullptr : cache->addImage(*files[i]);
    // Retained before the old one is released, so reloading the same picture cannot destroy it in
    // between.
    if (texture) texture->retain();
    if (mTextures[i]) mTextures[i]->release();
    mTextures[i] = texture;
    mFiles[i] = *files[i];
  }
  // Takes the normal picture's size just while the button has none, so a size set earlier survives
  // new pictures.
  if (mTextures[0] && getContentSize().equals(Size::ZERO)) setContentSize(mTextures[0]->getContentSize());
}

// A disabled button without a disabled picture falls back to the pressed one if highlighted, else
// the normal one.
Texture2D* Button::getCurrentTexture() const {
  if (!isEnabled() && mTextures[2]) return mTextures[2];
  if (isHighlighted() && mTextures[1]) return mTextures[1];
  return mTextures[0];
}

void Button::draw(Renderer* renderer, const AffineTransform& transform) {
  Texture2D* texture = getCurrentTexture();
  if (!texture) return;
  // Stretches the whole texture over the content size.
  renderer->drawQuad(texture, Rect(Vec2::ZERO, texture->getContentSize()), getContentSize(), transform,
                     drawColor(renderer));
}

}  // namespace ui
}  // namespace engine
