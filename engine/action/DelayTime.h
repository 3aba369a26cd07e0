#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Does nothing for its duration; ends at the first step where the elapsed time reaches it.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;

 private:
  DelayTime() = default;
};

}  // namespace engine
