#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Wraps one interval action and feeds it eased progress: inner->update(ease(t)). Eased values may leave
// [0, 1] (back and elastic curves overshoot).
class ActionEase : public ActionInterval {
 public:
  ActionEase* clone() const override = 0;
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  // The curve: progress in, eased progress out.
  virtual float ease(float t) const = 0;
  ActionInterval* getInnerAction() const { return mInner; }

 protected:
  ActionEase() = default;
  bool initWithAction(ActionInterval* action);
  ActionInterval* mInner = nullptr;
};

}  // namespace engine
