#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Sets the target's visibility to false.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;

 private:
  Hide() = default;
};

}  // namespace engine
