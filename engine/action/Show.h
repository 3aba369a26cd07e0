#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Sets the target's visibility to true.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;

 private:
  Show() = default;
};

}  // namespace engine
