#include "engine/action/Hide.h"

#include "engine/node/Node.h"

namespace engine {

Hide* Hide::create() {
  Hide* a = new Hide();
  a->autorelease();
  return a;
}

void Hide::update(float) {
  if (mTarget) mTarget->setVisible(false);
}

}  // namespace engine
