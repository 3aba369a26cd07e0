#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

namespace ui {

// A widget showing a picture, or a rectangle of it.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& file);
  ~ImageView() override;

  // Loads the picture through the texture cache; the widget takes its size and shows all of it.
  void loadTexture(const std::string& file);
  const std::string& getTextureFile() const { return mFile; }
  Texture2D* getTexture() const { return mTexture; }
  // Shows only this part of the picture (in its pixels, origin top-left) and takes its size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return mTextureRect; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  ImageView() = default;

 private:
  std::string mFile;
  Texture2D* mTexture = nullptr;
  Rect mTextureRect;
};

}  // namespace ui
}  // namespace engine
