#include "engine/action/CallFunc.h"

#include "engine/base/Create.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function) {
  return createWith(new CallFunc(), [&](CallFunc* a) { a->mFunction = function; });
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

CallFunc* CallFunc::clone() const {
  return create(mFunction);
}

}  // namespace engine
