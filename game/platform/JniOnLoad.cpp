#include <jni.h>

#include "engine/jni/JniHelper.h"

// Java calls this when it loads the shared library; the VM is kept for every later lookup.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHelper::setJavaVM(vm);
  return JNI_VERSION_1_6;
}
