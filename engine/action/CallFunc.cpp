#include "engine/action/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function) {
  CallFunc* a = new CallFunc();
  a->mFunction = function;
  a->autorelease();
  return a;
}

void CallFunc::execute() {
  if (!mFunction) return;
  retain();  // the function may drop the last other reference to this action
  std::function<void()> function = mFunction;
  function();
  release();
}

void CallFunc::update(float) {
  execute();
}

}  // namespace engine
