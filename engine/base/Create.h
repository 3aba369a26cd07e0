#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// Two-phase construction shared by every create(): runs `init(object)` on a new object and returns it
// autoreleased, or deletes it and returns null when init answers false. An init step that returns
// nothing cannot fail.
template <class T, class Init>
T* createWith(T* object, Init&& init) {
  if constexpr (std::is_void_v<decltype(init(object))>) {
    init(object);
  } else if (!init(object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// The same for a public `object->init(args...)`.
template <class T, class... Args>
T* createInit(T* object, Args&&... args) {
  return createWith(object, [&](T* o) { return o->init(std::forward<Args>(args)...); });
}

}  // namespace engine
