/*
 * Gives native code a JNIEnv on whichever thread it runs, and looks up static Java methods and
 * copies Java strings on top of that. setJavaVM() has to come first, since without a VM getEnv()
 * returns null and lookups fail. Threads attached here are detached at their exit through a
 * thread-specific key.
 */
#include "engine/jni/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<JavaVM*> sJavaVM{nullptr};
pthread_key_t sDetachKey;
std::once_flag sDetachKeyOnce;

std::mutex sHiddenMutex;
std::set<std::pair<std::string, std::string>> sHiddenMethods;

// Runs at the exit of a thread that the helper attached.
void detachThread(void*) {
  if (JavaVM* vm = sJavaVM.load()) vm->DetachCurrentThread();
}

// The class is not part of the entry, so a hidden method is hidden in every class.
bool isHidden(const char* methodName, const char* signature) {
  std::lock_guard<std::mutex> lock(sHiddenMutex);
  if (sHiddenMethods.empty()) return false;
  return sHiddenMethods.count({methodName, ""}) > 0 || sHiddenMethods.count({methodName, signature}) > 0;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
  sJavaVM.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
  return sJavaVM.load();
}

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = sJavaVM.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) {
    log("JniHelper", "GetEnv failed (%d)", static_cast<int>(state));
    return nullptr;
  }
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    log("JniHelper", "could not attach the thread to the Java VM");
    return nullptr;
  }
  // The key is created once for the process; each attached thread then sets its own value.
  std::call_once(sDetachKeyOnce, [] { pthread_key_create(&sDetachKey, detachThread); });
  // pthread runs detachThread only for a non-null value. Threads that were already attached
  // returned earlier and are not detached by this helper.
  pthread_setspecific(sDetachKey, env);
  return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
  // Reset first, so a failed lookup leaves no stale class or method behind.
  info = JniMethodInfo();
  if (!classPath || !methodName || !signature) return false;
  JNIEnv* env = getEnv();
  if (!env) return false;
  jclass cls = env->FindClass(classPath);
  if (!cls) {
    clearException(env);
    return false;
  }
  jmethodID method =
      isHidden(methodName, signature) ? nullptr : env->GetStaticMethodID(cls, methodName, signature);
  if (!method) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    clearException(env);
    env->DeleteLocalRef(cls);
    return false;
  }
  info.env = env;
  // The local class reference passes to the caller with `info`.
  info.classID = cls;
  info.methodID = method;
  return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
  if (!env || !text) return "";
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) {
    clearException(env);
    return "";
  }
  // Copied because the characters are invalid after the release below.
  std::string copy(chars);
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

bool JniHelper::clearException(JNIEnv* env) {
  if (!env || !env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

void JniHelper::hideMethodForTest(const std::string& methodName, const std::string& signature) {
  std::lock_guard<std::mutex> lock(sHiddenMutex);
  sHiddenMethods.insert({methodName, signature});
}

void JniHelper::clearHiddenMethodsForTest() {
  std::lock_guard<std::mutex> lock(sHiddenMutex);
  sHiddenMethods.clear();
}

}  // namespace engine
