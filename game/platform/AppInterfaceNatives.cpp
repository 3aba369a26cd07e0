/*
 * Receives the Java side's answers as JNI natives, converts the Java types and passes each answer
 * on within the same call, so callbacks run on the thread Java calls from. No state is kept here;
 * pending callbacks and collected rows belong to the classes called. Java reaches the functions
 * either by their exported names, when it loads the shared library, or through the table in
 * registerAppInterfaceNatives, when the code is linked statically. A new native therefore needs a
 * row in that table as well as its function. Spellings such as "Finised" are part of the bound
 * names and must be the same on both sides.
 */
#include "game/platform/AppInterfaceNatives.h"

#include <string>

#include "engine/jni/JniHelper.h"
#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/platform/LobiIF.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"

using engine::JniHelper;

extern "C" {

// The result is cast without a range check. The enum has int as its fixed underlying type, so a
// value it does not list, such as 5, passes through unchanged.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onPurchaseFinished(JNIEnv* env, jclass,
                                                                                jstring productId,
                                                                                jint result) {
  PlatformIF::PurchaseIF::onPurchaseFinised(JniHelper::jstring2string(env, productId),
                                            static_cast<PlatformIF::EPurchaseResult>(result));
}

// Every value except 0 counts as owned, so 2 does too; the success flags of the tweet and
// wallpaper answers accept only 1.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onInventoryFinished(JNIEnv* env, jclass,
                                                                                 jstring productId,
                                                                                 jint owned) {
  PlatformIF::PurchaseIF::onInventoryFinished(JniHelper::jstring2string(env, productId), owned != 0);
}

// Only 1 is success: 0, 2 and -1 all reach SnsIF as false.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onTweetFinised(JNIEnv*, jclass, jint result) {
  PlatformIF::SnsIF::onTweetFinised(result == 1);
}

// A LINE post always counts as done, whatever Java passes.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onLineFinised(JNIEnv*, jclass, jint) {
  PlatformIF::SnsIF::onLineFinised(true);
}

// This and the next two go back to AppInterface, which holds the callback of the dialog that was
// opened.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onAppFinished(JNIEnv*, jclass) {
  android::AppInterface::onAppFinished();
}

JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onAppFinishedCancel(JNIEnv*, jclass) {
  android::AppInterface::onAppFinishedCancel();
}

JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onClickHomeButton(JNIEnv*, jclass) {
  android::AppInterface::onClickHomeButton();
}

JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_tapjoyFinised(JNIEnv*, jclass) {
  PlatformIF::TapjoyIF::tapjoyFinised();
}

// Carries a point value, passed on unchanged, while tapjoyFinised above carries none; Java binds
// the two by separate names.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onTapjoyFinised(JNIEnv*, jclass, jint points) {
  PlatformIF::TapjoyIF::onTapjoyFinised(points);
}

// Brings one row of a ranking. LobiIF only collects it, so Java has to send the rows before
// onResultFinished, which hands them on. Only a self of 1 marks the row as the player's own.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onResultRanking(JNIEnv* env, jclass,
                                                                             jint position, jint self,
                                                                             jstring name, jstring score,
                                                                             jstring rank, jstring iconUrl) {
  PlatformIF::LobiIF::onResultRanking(
      position, self == 1, JniHelper::jstring2string(env, name), JniHelper::jstring2string(env, score),
      JniHelper::jstring2string(env, rank), JniHelper::jstring2string(env, iconUrl));
}

// Closes the ranking request. The code is cast unchecked, and LobiIF looks at it only when no rows
// have arrived.
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onResultFinished(JNIEnv*, jclass, jint result) {
  PlatformIF::LobiIF::onResultFinished(static_cast<PlatformIF::LobiIFResult>(result));
}

JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onFinishedWallPaperSave(JNIEnv*, jclass,
                                                                                     jint result) {
  PlatformIF::CommonIF::onFinishedWallPaperSave(result == 1);
}

}  // extern "C"

// Call this before Java uses a native in a process that does not load the shared library; until
// then such a call ends in an UnsatisfiedLinkError.
bool registerAppInterfaceNatives(JNIEnv* env, jclass bridgeClass) {
  // Each name and signature must match a native method declared in the Java class, and each
  // signature must also fit the C++ parameters after env and jclass, which the cast to void* hides
  // from the compiler. The const_casts are for jni.h versions that declare these fields as plain
  // char*.
  static const JNINativeMethod kNatives[] = {
      {const_cast<char*>("onPurchaseFinished"), const_cast<char*>("(Ljava/lang/String;I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onPurchaseFinished)},
      {const_cast<char*>("onInventoryFinished"), const_cast<char*>("(Ljava/lang/String;I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onInventoryFinished)},
      {const_cast<char*>("onTweetFinised"), const_cast<char*>("(I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onTweetFinised)},
      {const_cast<char*>("onLineFinised"), const_cast<char*>("(I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onLineFinised)},
      {const_cast<char*>("onAppFinished"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onAppFinished)},
      {const_cast<char*>("onAppFinishedCancel"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onAppFinishedCancel)},
      {const_cast<char*>("onClickHomeButton"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onClickHomeButton)},
      {const_cast<char*>("tapjoyFinised"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_tapjoyFinised)},
      {const_cast<char*>("onTapjoyFinised"), const_cast<char*>("(I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onTapjoyFinised)},
      {const_cast<char*>("onResultRanking"),
       const_cast<char*>("(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onResultRanking)},
      {const_cast<char*>("onResultFinished"), const_cast<char*>("(I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onResultFinished)},
      {const_cast<char*>("onFinishedWallPaperSave"), const_cast<char*>("(I)V"),
       reinterpret_cast<void*>(Java_com_vantrel_brindo2_AppInterface_onFinishedWallPaperSave)},
  };
  if (!env || !bridgeClass) return false;
  // The row count comes from the array size, 12 here, so a new row needs no other change.
  if (env->RegisterNatives(bridgeClass, kNatives, sizeof kNatives / sizeof kNatives[0]) != JNI_OK) {
    // A refused registration, for example for a name the class does not declare, leaves a Java
    // exception pending that would disturb the caller's next JNI call.
    JniHelper::clearException(env);
    return false;
  }
  return true;
}
