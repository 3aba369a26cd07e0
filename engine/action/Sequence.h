#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs its actions one after another. All actions due at the same time point run in the same step, so an
// instant action after a RemoveSelf still runs; a step that finishes one action goes on into the next.
class Sequence : public ActionInterval {
 public:
  // Null entries are skipped (a trailing nullptr is allowed). Null when no action is given.
  template <typename... More>
  static Sequence* create(FiniteTimeAction* first, More... more) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
  }
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  ~Sequence() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Sequence() = default;
  std::vector<FiniteTimeAction*> mActions;
  std::vector<double> mStarts;
  size_t mCurrent = 0;
  bool mCurrentStarted = false;
};

}  // namespace engine
