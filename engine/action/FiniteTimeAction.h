#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
 public:
  FiniteTimeAction* clone() const override = 0;
  float getDuration() const { return mDuration; }

 protected:
  FiniteTimeAction() = default;
  float mDuration = 0;
};

}  // namespace engine
