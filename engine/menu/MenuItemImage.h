#pragma once

#include <string>

#include "engine/menu/MenuItemSprite.h"

namespace engine {

// A MenuItemSprite whose images are sprites made from files (missing files give placeholder sprites).
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const Callback& callback);
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const std::string& disabledImage, const Callback& callback);

 private:
  MenuItemImage() = default;
};

}  // namespace engine
