/*
 * Starts a Java VM inside the test process on first use and gives tests short calls into its Java
 * classes. Control passes through env(): the first caller runs createVm, which registers the
 * natives before a test can call them, and later callers just get their own thread's env. The
 * other methods find a class and method by name, call it, and turn a Java exception into a test
 * failure.
 */
#include "tests/platform/JvmHarness.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/jni/JniHelper.h"
#include "game/platform/AppInterfaceNatives.h"
#include "game/rules/OfferWallCredit.h"

namespace {

constexpr const char* kBridge = "com/vantrel/brindo2/AppInterface";
constexpr const char* kRecording = "com/vantrel/brindo2/testing/RecordingServices";

JavaVM* sVm = nullptr;
std::once_flag sOnce;

// JNI forbids most calls while an exception is pending, so it is cleared before the test goes on.
// ADD_FAILURE does not leave the calling method, which still does its own clean-up.
void failOnException(JNIEnv* env, const char* what) {
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
  }
}

// Runs inside call_once, so nothing called from here may use env(): it would wait for itself.
// Failures abort the process, because no test here can run without a VM.
void createVm() {
  std::string classPath = std::string("-Djava.class.path=") + BRINDO_JAVA_CLASS_PATH;
  JavaVMOption options[3];
  // The option points into classPath's buffer, so that string must live until JNI_CreateJavaVM
  // returns.
  options[0].optionString = const_cast<char*>(classPath.c_str());
  options[1].optionString = const_cast<char*>("-Xss2m");
  options[2].optionString = const_cast<char*>("-Xcheck:jni");
  JavaVMInitArgs args;
  args.version = JNI_VERSION_1_8;
  args.nOptions = 3;
  args.options = options;
  // An option the VM does not know makes creation fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&sVm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    fprintf(stderr, "JNI_CreateJavaVM failed\n");
    std::abort();
  }
  engine::JniHelper::setJavaVM(sVm);
  jclass bridge = env->FindClass(kBridge);
  if (!bridge || !registerAppInterfaceNatives(env, bridge)) {
    env->ExceptionDescribe();
    fprintf(stderr, "could not register the natives\n");
    std::abort();
  }
  env->DeleteLocalRef(bridge);
  OfferWallCredit::install();
}

}  // namespace

JNIEnv* JvmHarness::env() {
  std::call_once(sOnce, createVm);
  return engine::JniHelper::getEnv();
}

void JvmHarness::callStaticVoid(const char* classPath, const char* method, const char* signature, ...) {
  JNIEnv* e = env();
  jclass cls = e->FindClass(classPath);
  // ASSERT returns from this function only, so the caller carries on even if the class or method
  // was not found.
  ASSERT_NE(cls, nullptr) << classPath;
  jmethodID id = e->GetStaticMethodID(cls, method, signature);
  if (!id) failOnException(e, method);
  ASSERT_NE(id, nullptr) << method << signature;
  // The compiler cannot check these arguments against the signature; callers must pass JNI types
  // that match it, such as a jboolean for Z.
  va_list args;
  va_start(args, signature);
  e->CallStaticVoidMethodV(cls, id, args);
  va_end(args);
  failOnException(e, method);
  // The test's thread does not return to Java after each call, so local references would pile up
  // if they were not deleted.
  e->DeleteLocalRef(cls);
}

// The caller deletes the reference. Text after an embedded NUL is lost, since only c_str() is
// passed.
jstring JvmHarness::string(const std::string& text) {
  return env()->NewStringUTF(text.c_str());
}

void JvmHarness::useRecordingServices() {
  callStaticVoid(kRecording, "install", "()V");
}

void JvmHarness::useDesktopServices(const std::string& dataDir) {
  JNIEnv* e = env();
  jclass cls = e->FindClass("com/vantrel/brindo2/DesktopServices");
  jmethodID ctor = e->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
  jstring dir = string(dataDir);
  jobject services = e->NewObject(cls, ctor, dir);
  failOnException(e, "DesktopServices");
  callStaticVoid(kBridge, "setServices", "(Lcom/vantrel/brindo2/Services;)V", services);
  e->DeleteLocalRef(services);
  e->DeleteLocalRef(dir);
  e->DeleteLocalRef(cls);
}

std::string JvmHarness::takeLog() {
  JNIEnv* e = env();
  jclass cls = e->FindClass(kRecording);
  jmethodID id = e->GetStaticMethodID(cls, "takeLog", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
  failOnException(e, "takeLog");
  std::string log = engine::JniHelper::jstring2string(e, text);
  e->DeleteLocalRef(text);
  e->DeleteLocalRef(cls);
  return log;
}

void JvmHarness::setResult(const std::string& method, const std::string& value) {
  JNIEnv* e = env();
  jstring m = string(method);
  jstring v = string(value);
  callStaticVoid(kRecording, "setResult", "(Ljava/lang/String;Ljava/lang/String;)V", m, v);
  e->DeleteLocalRef(m);
  e->DeleteLocalRef(v);
}

void JvmHarness::setImmediateAnswers(bool immediate) {
  callStaticVoid(kRecording, "setImmediate", "(Z)V", static_cast<jboolean>(immediate));
}

int JvmHarness::drainAnswers() {
  JNIEnv* e = env();
  jclass cls = e->FindClass(kBridge);
  jmethodID id = e->GetStaticMethodID(cls, "drainAnswers", "()I");
  jint count = e->CallStaticIntMethod(cls, id);
  failOnException(e, "drainAnswers");
  e->DeleteLocalRef(cls);
  return count;
}

void JvmHarness::discardAnswers() {
  JNIEnv* e = env();
  jclass bridge = e->FindClass(kBridge);
  jmethodID answers = e->GetStaticMethodID(bridge, "answers", "()Lcom/vantrel/brindo2/AnswerQueue;");
  jobject queue = e->CallStaticObjectMethod(bridge, answers);
  failOnException(e, "answers");
  jclass queueClass = e->GetObjectClass(queue);
  e->CallVoidMethod(queue, e->GetMethodID(queueClass, "clear", "()V"));
  failOnException(e, "discardAnswers");
  e->DeleteLocalRef(queueClass);
  e->DeleteLocalRef(queue);
  e->DeleteLocalRef(bridge);
}
