#pragma once

namespace engine {

// Intrusive reference count. A new object holds one reference; release() of the last one deletes it.
// autorelease() hands that reference to the pool, which drops it at the end of the current tick.
class Ref {
 public:
  void retain();
  // Deletes the object when the count reaches zero.
  void release();
  // Queues one release for the end of the tick; returns this.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return mReferenceCount; }

  virtual ~Ref();

 protected:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

 private:
  unsigned int mReferenceCount = 1;
};

}  // namespace engine
