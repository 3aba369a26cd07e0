#pragma once

#include "engine/base/Color4B.h"
#include "engine/node/Layer.h"

namespace engine {

// A layer filled with one colour; its opacity is the colour's alpha. Window-sized unless a size is given.
class LayerColor : public Layer {
 public:
  // Transparent black.
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
