/*
 * Turns progress into a frame index and hands that frame to the sprite only when the index
 * changes.
 */
#include "engine/action/Animate.h"

#include <algorithm>

#include "engine/action/Animation.h"
#include "engine/base/Create.h"
#include "engine/node/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation || animation->getFrames().empty()) return nullptr;
  return createWith(new Animate(), [&](Animate* a) {
    animation->retain();
    a->mAnimation = animation;
    a->initWithDuration(animation->getDuration());
  });
}

Animate::~Animate() {
  if (mAnimation) mAnimation->release();
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No index equals -1, so a restarted run sets its first frame again.
  mShown = -1;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(mTarget);
  if (!sprite) return;
  const auto& frames = mAnimation->getFrames();
  int count = static_cast<int>(frames.size());
  // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is clamped to 3.
  int index = std::min(count - 1, std::max(0, static_cast<int>(t * count)));
  if (index == mShown) return;
  mShown = index;
  sprite->setSpriteFrame(frames[index]);
}

Animate* Animate::clone() const {
  return create(mAnimation);
}

}  // namespace engine
