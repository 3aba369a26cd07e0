#pragma once

#include <jni.h>

// The natives of "com/vantrel/brindo2/AppInterface": the Java side's answers into the library.
// Each forwards at once to the facade or holder waiting for that answer; call them on the engine thread.
extern "C" {
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onPurchaseFinished(JNIEnv* env, jclass cls,
                                                                                jstring productId,
                                                                                jint result);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onInventoryFinished(JNIEnv* env, jclass cls,
                                                                                 jstring productId,
                                                                                 jint owned);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onTweetFinised(JNIEnv* env, jclass cls,
                                                                            jint result);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onLineFinised(JNIEnv* env, jclass cls,
                                                                           jint ignored);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onAppFinished(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onAppFinishedCancel(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onClickHomeButton(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_tapjoyFinised(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onTapjoyFinised(JNIEnv* env, jclass cls,
                                                                             jint points);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onResultRanking(JNIEnv* env, jclass cls,
                                                                             jint position, jint self,
                                                                             jstring name, jstring score,
                                                                             jstring rank, jstring iconUrl);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onResultFinished(JNIEnv* env, jclass cls,
                                                                              jint result);
JNIEXPORT void JNICALL Java_com_vantrel_brindo2_AppInterface_onFinishedWallPaperSave(JNIEnv* env, jclass cls,
                                                                                     jint result);
}

// Binds the twelve natives to the bridge class for a process that links the library statically (the
// desktop host, tests) instead of loading the shared object. Returns false when Java refuses.
bool registerAppInterfaceNatives(JNIEnv* env, jclass bridgeClass);
