#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest one.
class Spawn : public ActionInterval {
 public:
  // Null entries are skipped (a trailing nullptr is allowed). Null when no action is given.
  template <typename... More>
  static Spawn* create(FiniteTimeAction* first, More... more) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
  }
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  ~Spawn() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Spawn() = default;
  std::vector<FiniteTimeAction*> mActions;
  std::vector<char> mState;  // 0 waiting, 1 running, 2 finished
};

}  // namespace engine
