/*
 * Makes sprites from image names and hands them to the setup inherited from MenuItemSprite; the
 * shorter overload forwards to the longer one.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/base/Create.h"
#include "engine/node/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
  return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
  return createWith(new MenuItemImage(), [&](MenuItemImage* item) {
    Node* normal = Sprite::create(normalImage);
    // An empty name gives a null node instead of a sprite, so the normal image is shown in that
    // state.
    Node* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Node* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) return false;
    return true;
  });
}

}  // namespace engine
