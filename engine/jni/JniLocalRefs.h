#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// Collects local references made for one Java call and deletes them all when it goes out of scope.
class JniLocalRefs {
 public:
  explicit JniLocalRefs(JNIEnv* env) : mEnv(env) {}
  ~JniLocalRefs();
  JniLocalRefs(const JniLocalRefs&) = delete;
  JniLocalRefs& operator=(const JniLocalRefs&) = delete;

  // Takes ownership of ref (null is allowed) and hands it back.
  template <typename T>
  T add(T ref) {
    if (ref) mRefs.push_back(ref);
    return ref;
  }
  // A new Java string from UTF-8 text, owned by this guard.
  jstring string(const std::string& text);

 private:
  JNIEnv* mEnv;
  std::vector<jobject> mRefs;
};

}  // namespace engine
