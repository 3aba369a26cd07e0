#pragma once

#include "engine/base/Color3B.h"
#include "engine/node/TransitionScene.h"

namespace engine {

// Fades the outgoing scene into a colour during the first half, then the colour into the incoming scene.
class TransitionFade : public TransitionScene {
 public:
  // Null when `scene` is null.
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

 protected:
  void drawScenes(Renderer* renderer, Scene* out, Scene* in, float progress) override;

 private:
  TransitionFade() = default;
  Color3B mColor;
};

}  // namespace engine
