#include <jni.h>

#include "engine/jni/JniHelper.h"
#include "game/boil/GameScenes.h"
#include "game/rules/OfferWallCredit.h"

// Java calls this when it loads the shared library; the VM is kept for every later lookup, and the
// rules that answers from Java rely on and the screens' scene tables are installed before any answer can
// arrive.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHelper::setJavaVM(vm);
  OfferWallCredit::install();
  GameScenes::install();
  return JNI_VERSION_1_6;
}
