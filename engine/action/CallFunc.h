#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function when reached. The function may remove the target or stop this action.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& function);
  CallFunc* clone() const override;
  // Calls the function now, with or without a target.
  void execute();
  void update(float t) override;

 private:
  CallFunc() = default;
  std::function<void()> mFunction;
};

}  // namespace engine
