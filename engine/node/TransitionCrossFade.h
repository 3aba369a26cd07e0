#pragma once

#include "engine/node/TransitionScene.h"

namespace engine {

// Fades the outgoing scene out while the incoming one fades in.
class TransitionCrossFade : public TransitionScene {
 public:
  // Null when `scene` is null.
  static TransitionCrossFade* create(float duration, Scene* scene);

 protected:
  void drawScenes(Renderer* renderer, Scene* out, Scene* in, float progress) override;

 private:
  TransitionCrossFade() = default;
};

}  // namespace engine
