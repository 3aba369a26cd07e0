#pragma once

#include "engine/base/Ref.h"

namespace engine {

// What the scheduler steps: a reference-counted object with a per-tick update, stepped only while it is
// running. Nodes are the scheduler's targets; the scheduler sees no more of them than this.
class SchedulerTarget : public Ref {
 public:
  virtual void update(float dt) = 0;
  virtual bool isRunning() const = 0;
};

}  // namespace engine
