#pragma once

#include <jni.h>

namespace engine {

// A looked-up static Java method: the thread's env, a local class reference the caller deletes, the method
// id.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

}  // namespace engine
