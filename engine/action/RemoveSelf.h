#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  void update(float t) override;

 private:
  RemoveSelf() = default;
  bool mCleanup = true;
};

}  // namespace engine
