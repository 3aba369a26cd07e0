/*
 * Turns typed C++ calls into static JNI calls on one Java class. Simple calls give a Java method
 * name and a signature to the small helpers, which leave the lookup and the call to JniHelper.
 * Calls that carry arrays, return an int, or must know that the Java method exists before they
 * store a callback go through the JNI steps by hand. A dialog request leaves its callback in a
 * static holder and returns; a later answer from Java takes the callback out again and runs it.
 */
#include "game/platform/AppInterface.h"

#include <cstdlib>

#include "engine/jni/JniHelper.h"
#include "game/platform/AppFinishedCallback.h"

using engine::JniHelper;
using engine::JniLocalRefs;
using engine::JniMethodInfo;

namespace android {

namespace {

constexpr const char* kClass = "com/vantrel/brindo2/AppInterface";
// JNI descriptors: the parameter types in parentheses, then the return type (V is void, Z is
// boolean). They must match the Java declaration exactly, or the method is not found.
constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kVoidString = "(Ljava/lang/String;)V";

// The compiler does not compare args with the signature text, so the two must be kept in step by
// hand: an int needs I, a string needs Ljava/lang/String;, in the same order.
template <typename... Args>
void callVoid(const char* method, const char* signature, const Args&... args) {
  JniHelper::callStaticVoidMethod(kClass, method, signature, args...);
}

bool callBool(const char* method) {
  return JniHelper::callStaticBooleanMethod(kClass, method, kBool);
}

std::string callString(const char* method) {
  return JniHelper::callStaticStringMethod(kClass, method, kString);
}

}  // namespace

// One slot shared by the quit dialog, the exit popup and the copy-failed dialog: a second request
// replaces the first one's callback, which then gets no answer.
PlatformIF::CallbackHolder<PlatformIF::AppFinishedCallback> AppInterface::sAppFinishedCallback;
PlatformIF::CallbackHolder<PlatformIF::ExpansionDownloadCallback> AppInterface::sExpansionDownloadCallback;

std::string AppInterface::getAppVersion() {
  return callString("getAppVersion");
}
std::string AppInterface::getExpansionFilePath() {
  return callString("getExpansionFilePath");
}
std::string AppInterface::getExpansionFileName() {
  return callString("getExpansionFileName");
}
bool AppInterface::copyExpansionFile() {
  return callBool("copyExpansionFile");
}

// Goes to JniHelper directly because callBool is fixed to the signature without parameters.
bool AppInterface::removeCopyExpansionFile(const std::string& path) {
  return JniHelper::callStaticBooleanMethod(kClass, "removeCopyExpansionFile", "(Ljava/lang/String;)Z", path);
}

void AppInterface::showExpansionFileCopyFailedDialog(PlatformIF::ExpansionDownloadCallback* download,
                                                     PlatformIF::AppFinishedCallback* finished) {
  // Both are stored before Java is called, so an answer that comes during the call already finds
  // its receiver. A null argument also replaces what was pending.
  sExpansionDownloadCallback.store(download);
  sAppFinishedCallback.store(finished);
  callVoid("showExpansionFileCopyFailedDialog", kVoid);
}

void AppInterface::requestPurchase(const std::string& productId) {
  callVoid("requestPurchase", kVoidString, productId);
}

void AppInterface::checkInventory(const std::string& productId) {
  callVoid("checkInventory", kVoidString, productId);
}

bool AppInterface::checkNetwork() {
  return callBool("checkNetwork");
}
bool AppInterface::checkLineApp() {
  return callBool("checkLineApp");
}

void AppInterface::postImageToLine(const std::string& imagePath) {
  callVoid("postImageToLine", kVoidString, imagePath);
}

// JNI tells Java overloads apart by signature, so this one can share its Java name with the
// single-image version.
void AppInterface::postImageToLine(int layout, const std::string& path1, const std::string& path2,
                                   const std::string& path3, const std::string& path4) {
  callVoid("postImageToLine", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           layout, path1, path2, path3, path4);
}

void AppInterface::postTextToLine(const std::string& text) {
  callVoid("postTextToLine", kVoidString, text);
}
void AppInterface::showLineStamp() {
  callVoid("showLineStamp", kVoid);
}
bool AppInterface::checkTweetApp() {
  return callBool("checkTweetApp");
}

void AppInterface::postTweet(const std::string& text, const std::string& imagePath) {
  callVoid("postTweet", "(Ljava/lang/String;Ljava/lang/String;)V", text, imagePath);
}

void AppInterface::postTweet(const std::string& text, int layout, const std::string& path1,
                             const std::string& path2, const std::string& path3, const std::string& path4) {
  callVoid("postTweet",
           "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           text, layout, path1, path2, path3, path4);
}

void AppInterface::showTwitterPage() {
  callVoid("showTwitterPage", kVoid);
}
void AppInterface::showFacebookPage() {
  callVoid("showFacebookPage", kVoid);
}
void AppInterface::showAd() {
  callVoid("showAd", kVoid);
}
void AppInterface::hideAd() {
  callVoid("hideAd", kVoid);
}
void AppInterface::moveAdLayoutUpper() {
  callVoid("moveAdLayoutUpper", kVoid);
}
void AppInterface::showGameFeat() {
  callVoid("showGameFeat", kVoid);
}
void AppInterface::showGameFeatPopup() {
  callVoid("showGameFeatPopup", kVoid);
}

// Looks the method up by hand instead of using callVoid, so that a missing Java method leaves an
// earlier pending callback untouched.
void AppInterface::showExitGameFeatPopup(PlatformIF::AppFinishedCallback* callback) {
  JniMethodInfo t;
  if (!JniHelper::getStaticMethodInfo(t, kClass, "showExitGameFeatPopup", kVoid)) return;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  sAppFinishedCallback.store(callback);
  t.env->CallStaticVoidMethod(t.classID, t.methodID);
  // A Java exception stays pending after the call returns, and ordinary JNI calls are not allowed
  // until it is cleared. The callback stays stored even when Java threw.
  JniHelper::clearException(t.env);
}

void AppInterface::showAdCrops() {
  callVoid("showAdCrops", kVoid);
}
void AppInterface::showTapjoy() {
  callVoid("showTapjoy", kVoid);
}

void AppInterface::showTapjoyDirectPlay(const std::string& eventName) {
  callVoid("showTapjoyDirectPlay", kVoidString, eventName);
}

void AppInterface::updateTapjoyPoint() {
  callVoid("updateTapjoyPoint", kVoid);
}

bool AppInterface::existPlayData() {
  return callBool("existPlayData");
}

// Copies the bytes into a new Java array, so the caller's buffer is not needed after the return. A
// length of 0 with a non-null pointer is accepted and sends an empty array.
bool AppInterface::writePlayData(const char* bytes, int length) {
  if (!bytes || length < 0) return false;
  JniMethodInfo t;
  if (!JniHelper::getStaticMethodInfo(t, kClass, "writePlayData", "([B)Z")) return false;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  jbyteArray array = refs.add(t.env->NewByteArray(length));
  // NewByteArray answers null with an out-of-memory error pending, which has to be cleared before
  // JNI is used again.
  if (!array) {
    JniHelper::clearException(t.env);
    return false;
  }
  t.env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes));
  jboolean stored = t.env->CallStaticBooleanMethod(t.classID, t.methodID, array);
  // After an exception the returned value means nothing, so this test comes before stored is read.
  if (JniHelper::clearException(t.env)) return false;
  return stored == JNI_TRUE;
}

// Only the pointer comes back, not the length; the added zero is the caller's one mark of where
// the data ends.
char* AppInterface::readPlayData() {
  JniMethodInfo t;
  if (!JniHelper::getStaticMethodInfo(t, kClass, "readPlayData", "()[B")) return nullptr;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  jbyteArray array = refs.add(static_cast<jbyteArray>(t.env->CallStaticObjectMethod(t.classID, t.methodID)));
  // The exception test stands first so that it also runs when array is null; the other way round,
  // a null result would skip it and leave the exception pending.
  if (JniHelper::clearException(t.env) || !array) return nullptr;
  jsize length = t.env->GetArrayLength(array);
  if (length < 0) return nullptr;
  // One byte more than the array, for the closing zero: 5 bytes of data take 6, with the zero at
  // index 5. An empty array still gets 1 byte, which keeps "no data" apart from the null of a
  // failed read.
  char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
  if (!buffer) return nullptr;
  t.env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(buffer));
  buffer[length] = '\0';
  return buffer;
}

// The six values travel as a Java int array and the message as a Java string. A null date returns
// before any Java lookup.
void AppInterface::addNotifyBoil(const int date[6], const std::string& message) {
  JniMethodInfo t;
  if (!date || !JniHelper::getStaticMethodInfo(t, kClass, "addNotifyBoil", "([ILjava/lang/String;)V")) return;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  jintArray array = refs.add(t.env->NewIntArray(6));
  if (!array) {
    JniHelper::clearException(t.env);
    return;
  }
  // Copied one by one into jint values, so the code does not depend on int and jint being the same
  // type.
  jint values[6];
  for (int i = 0; i < 6; ++i) values[i] = date[i];
  t.env->SetIntArrayRegion(array, 0, 6, values);
  t.env->CallStaticVoidMethod(t.classID, t.methodID, array, refs.string(message));
  JniHelper::clearException(t.env);
}

void AppInterface::clrNotifyBoil() {
  callVoid("clrNotifyBoil", kVoid);
}
void AppInterface::finishSplash() {
  callVoid("finishSplash", kVoid);
}
void AppInterface::showReviewPage() {
  callVoid("showReviewPage", kVoid);
}
void AppInterface::showVantrelApp() {
  callVoid("showVantrelApp", kVoid);
}
void AppInterface::showLobiChat() {
  callVoid("showLobiChat", kVoid);
}
void AppInterface::getLobiRanking() {
  callVoid("getLobiRanking", kVoid);
}
void AppInterface::sendLobiRanking(int score) {
  callVoid("sendLobiRanking", "(I)V", score);
}
void AppInterface::showLobiRanking() {
  callVoid("showLobiRanking", kVoid);
}
bool AppInterface::getLobiReady() {
  return callBool("getLobiReady");
}

// Keeps the order of showExitGameFeatPopup: lookup, store, call. With A pending and B passed in, a
// missing method leaves A in place; otherwise B has replaced A before Java runs.
void AppInterface::showFinishDialog(PlatformIF::AppFinishedCallback* callback) {
  JniMethodInfo t;
  if (!JniHelper::getStaticMethodInfo(t, kClass, "showFinishDialog", kVoid)) return;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  sAppFinishedCallback.store(callback);
  t.env->CallStaticVoidMethod(t.classID, t.methodID);
  JniHelper::clearException(t.env);
}

void AppInterface::saveWallPaper(const std::string& fullPath) {
  callVoid("saveWallPaper", kVoidString, fullPath);
}
void AppInterface::trackPageView(const std::string& screenName) {
  callVoid("trackPageView", kVoidString, screenName);
}
void AppInterface::trackButtonEvent(const std::string& label) {
  callVoid("trackButtonEvent", kVoidString, label);
}

// The three quit answers draw on the same slot, so whichever comes first uses up the request and a
// second one finds nothing.
void AppInterface::onAppFinished() {
  sAppFinishedCallback.deliver(&PlatformIF::AppFinishedCallback::onAppFinished);
}

void AppInterface::onAppFinishedCancel() {
  sAppFinishedCallback.deliver(&PlatformIF::AppFinishedCallback::onAppFinishedCancel);
}

void AppInterface::onClickHomeButton() {
  sAppFinishedCallback.deliver(&PlatformIF::AppFinishedCallback::onClickHomeButton);
}

// The holder keeps a plain pointer, so an owner has to call this before it is destroyed while its
// dialog may still be open.
void AppInterface::clearAppFinishedCallback(PlatformIF::AppFinishedCallback* owner) {
  sAppFinishedCallback.clearIf(owner);
}

void AppInterface::clearExpansionDownloadCallback(PlatformIF::ExpansionDownloadCallback* owner) {
  sExpansionDownloadCallback.clearIf(owner);
}

// The answers run inside this call, so callbacks such as onAppFinished may fire, and may open new
// dialogs, before it returns.
int AppInterface::drainAnswers() {
  JniMethodInfo t;
  if (!JniHelper::getStaticMethodInfo(t, kClass, "drainAnswers", "()I")) return 0;
  JniLocalRefs refs(t.env);
  refs.add(t.classID);
  jint count = t.env->CallStaticIntMethod(t.classID, t.methodID);
  // The count is unusable after an exception. A 0 from here therefore does not prove that no
  // answer ran.
  if (JniHelper::clearException(t.env)) return 0;
  return count;
}

}  // namespace android
