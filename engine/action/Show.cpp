#include "engine/action/Show.h"

#include "engine/node/Node.h"

namespace engine {

Show* Show::create() {
  Show* a = new Show();
  a->autorelease();
  return a;
}

void Show::update(float) {
  if (mTarget) mTarget->setVisible(true);
}

}  // namespace engine
