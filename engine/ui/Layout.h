#pragma once

#include <string>

#include "engine/base/Color4B.h"
#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

namespace ui {

// A panel: a widget that groups children, anchored at its bottom-left, with an optional background
// picture stretched over its size and an optional background colour behind it.
class Layout : public Widget {
 public:
  static Layout* create();
  bool init() override;
  ~Layout() override;

  // Loads a background picture through the texture cache; "" removes it.
  void setBackGroundImage(const std::string& file);
  const std::string& getBackGroundImageFile() const { return mBackgroundFile; }
  Texture2D* getBackGroundImageTexture() const { return mBackgroundTexture; }
  // A colour filled behind the children; alpha 0 (the default) draws nothing.
  void setBackGroundColor(const Color4B& color) { mBackgroundColor = color; }
  const Color4B& getBackGroundColor() const { return mBackgroundColor; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Layout() = default;

 private:
  std::string mBackgroundFile;
  Texture2D* mBackgroundTexture = nullptr;
  Color4B mBackgroundColor;
};

}  // namespace ui
}  // namespace engine
