#pragma once

#include <functional>

namespace engine {
class Layer;
class LayerColor;
}  // namespace engine

// What both dialog bases are made of: a dim layer behind an inner content layer that pops in and out
// with a spring scale, and a swallowing touch listener.
class DialogFrame {
 public:
  static constexpr float kPopDuration = 0.25f;
  static constexpr int kDimOpacity = 128;

  // Adds to `owner`, bypassing any addChild override, a window-sized black layer (opacity 128, z-order
  // -100) and a content layer (z-order 0); registers on `owner` a swallowing one-by-one listener that
  // claims a touch when `claims` answers true.
  void build(engine::Layer* owner, const std::function<bool()>& claims);
  // Content from scale 0 to 1 over `duration` with a back-out ease; the dim layer from opacity 0, fading
  // to 128 over 0.25 s when `dim` is on.
  void popIn(float duration, bool dim);
  // Content to scale 0 over 0.25 s with a back-in ease, then `done`.
  void popOut(const std::function<void()>& done);

  engine::Layer* content() const { return mContent; }
  engine::LayerColor* dim() const { return mDim; }

 private:
  engine::Layer* mContent = nullptr;
  engine::LayerColor* mDim = nullptr;
};
