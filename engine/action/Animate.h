#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class Animation;

// Shows an animation's frames on a sprite target, frame i during [i, i + 1) x delay; ends on the last
// frame and leaves it shown.
class Animate : public ActionInterval {
 public:
  // Null for a null or empty animation.
  static Animate* create(Animation* animation);
  Animate* clone() const override;
  ~Animate() override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Animation* getAnimation() const { return mAnimation; }

 private:
  Animate() = default;
  Animation* mAnimation = nullptr;
  int mShown = -1;
};

}  // namespace engine
