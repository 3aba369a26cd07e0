#include "engine/menu/MenuItemImage.h"

#include "engine/node/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
  return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
  MenuItemImage* item = new MenuItemImage();
  Node* normal = Sprite::create(normalImage);
  Node* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
  Node* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
  if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

}  // namespace engine
