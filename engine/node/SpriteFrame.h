#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

// A rectangle of a texture (texels, origin top-left) that a sprite shows.
class SpriteFrame : public Ref {
 public:
  // Null when the texture is null. A missing file gives its placeholder texture.
  static SpriteFrame* create(const std::string& filename, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return mTexture; }
  const Rect& getRect() const { return mRect; }

 private:
  SpriteFrame() = default;
  Texture2D* mTexture = nullptr;
  Rect mRect;
};

}  // namespace engine
