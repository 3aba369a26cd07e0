/*
 * Deletes a guard's collected local references newest first, and makes Java strings that join
 * them.
 */
#include "engine/jni/JniLocalRefs.h"

namespace engine {

JniLocalRefs::~JniLocalRefs() {
  for (auto it = mRefs.rbegin(); it != mRefs.rend(); ++it) mEnv->DeleteLocalRef(*it);
}

jstring JniLocalRefs::string(const std::string& text) {
  return add(mEnv->NewStringUTF(text.c_str()));
}

}  // namespace engine
