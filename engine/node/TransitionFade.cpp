/*
 * Draws one scene at a time under a full-size rectangle of the colour, whose opacity rises and
 * then falls.
 */
#include "engine/node/TransitionFade.h"

#include "engine/base/Create.h"
#include "engine/renderer/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  return createWith(new TransitionFade(), [&](TransitionFade* t) {
    if (!t->initWithDuration(duration, scene)) return false;
    t->mColor = color;
    return true;
  });
}

void TransitionFade::drawScenes(Renderer* renderer, Scene* out, Scene* in, float progress) {
  Scene* shown = progress < 0.5f ? out : in;
  if (shown) shown->visit(renderer, AffineTransform::IDENTITY);
  // Progress 0.25 and 0.75 both give cover 0.5, alpha 128. At 0.5 the cover is 1, alpha 255, which
  // hides the switch between scenes when the colour is drawn at full opacity.
  float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
  const Size& s = getContentSize();
  std::vector<Vec2> quad{Vec2(0, 0), Vec2(s.width, 0), Vec2(s.width, s.height), Vec2(0, s.height)};
  renderer->drawSolidPolygon(quad, AffineTransform::IDENTITY,
                             renderer->tint(mColor, static_cast<uint8_t>(255 * cover + 0.5f)));
}

}  // namespace engine
