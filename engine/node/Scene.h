#pragma once

#include "engine/node/Node.h"

namespace engine {

// The root of a screen. Window-sized; its position is its bottom-left corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  // True for TransitionScene: input is not delivered while one runs.
  virtual bool isTransition() const { return false; }

 protected:
  Scene() = default;
};

}  // namespace engine
