#pragma once

#include <utility>

namespace PlatformIF {

// One pending one-shot callback (not owned). A later request replaces a pending one; delivery takes the
// callback and clears the holder before calling it, so the callback may start a new request; an owner
// that goes away withdraws only its own callback.
template <typename T>
class CallbackHolder {
 public:
  constexpr CallbackHolder() = default;

  // Replaces whatever is pending (null stores nothing).
  void store(T* callback) { mCallback = callback; }
  // The pending callback, left cleared; null when none is pending.
  T* take() { return std::exchange(mCallback, nullptr); }
  // Calls method on the pending callback once, after clearing the holder; false when none was pending.
  template <typename... Params, typename... Args>
  bool deliver(void (T::*method)(Params...), Args&&... args) {
    T* callback = take();
    if (!callback) return false;
    (callback->*method)(std::forward<Args>(args)...);
    return true;
  }
  // Forgets the pending callback.
  void clear() { mCallback = nullptr; }
  // Forgets the pending callback only when it is still owner.
  void clearIf(const T* owner) {
    if (mCallback == owner) mCallback = nullptr;
  }
  T* get() const { return mCallback; }

 private:
  T* mCallback = nullptr;
};

}  // namespace PlatformIF
