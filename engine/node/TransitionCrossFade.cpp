/*
 * Draws the outgoing scene and then the incoming one over it, with opposite shares of the global
 * alpha.
 */
#include "engine/node/TransitionCrossFade.h"

#include "engine/base/Create.h"
#include "engine/renderer/Renderer.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
  return createWith(new TransitionCrossFade(),
                    [&](TransitionCrossFade* t) { return t->initWithDuration(duration, scene); });
}

void TransitionCrossFade::drawScenes(Renderer* renderer, Scene* out, Scene* in, float progress) {
  // Both shares scale the alpha already in force: at progress 0.25 they are 0.75 and 0.25 of it.
  // TransitionScene::visit restores it afterwards.
  float base = renderer->getGlobalAlpha();
  if (out) {
    renderer->setGlobalAlpha(base * (1 - progress));
    out->visit(renderer, AffineTransform::IDENTITY);
  }
  if (in) {
    renderer->setGlobalAlpha(base * progress);
    in->visit(renderer, AffineTransform::IDENTITY);
  }
}

}  // namespace engine
