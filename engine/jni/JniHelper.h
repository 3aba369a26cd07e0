#pragma once

#include <jni.h>

#include <string>

#include "engine/jni/JniLocalRefs.h"
#include "engine/jni/JniMethodInfo.h"

namespace engine {

// Reaches static Java methods through the process's Java VM.
class JniHelper {
 public:
  // The VM comes from JNI_OnLoad when Java loads the library, or from a host or test after JNI_CreateJavaVM.
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  // The calling thread's env, attaching the thread to the VM when needed; null without a VM.
  static JNIEnv* getEnv();

  // Looks up a static method. On success fills info (the caller deletes info.classID). A missing class or
  // method clears the pending Java exception and returns false.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                  const char* signature);

  // A copy of the Java string's text; "" for null.
  static std::string jstring2string(JNIEnv* env, jstring text);
  // Clears a pending Java exception; true when there was one.
  static bool clearException(JNIEnv* env);

  // Calls a static void method with library values (std::string and const char* become Java strings).
  // Returns false when the method is missing.
  template <typename... Args>
  static bool callStaticVoidMethod(const char* classPath, const char* methodName, const char* signature,
                                   const Args&... args) {
    JniMethodInfo t;
    if (!getStaticMethodInfo(t, classPath, methodName, signature)) return false;
    JniLocalRefs refs(t.env);
    refs.add(t.classID);
    t.env->CallStaticVoidMethod(t.classID, t.methodID, toJava(refs, args)...);
    clearException(t.env);
    return true;
  }
  // True only when the method exists and returns true.
  template <typename... Args>
  static bool callStaticBooleanMethod(const char* classPath, const char* methodName, const char* signature,
                                      const Args&... args) {
    JniMethodInfo t;
    if (!getStaticMethodInfo(t, classPath, methodName, signature)) return false;
    JniLocalRefs refs(t.env);
    refs.add(t.classID);
    jboolean result = t.env->CallStaticBooleanMethod(t.classID, t.methodID, toJava(refs, args)...);
    if (clearException(t.env)) return false;
    return result == JNI_TRUE;
  }
  // The returned text, or "" when the method is missing or returns null.
  template <typename... Args>
  static std::string callStaticStringMethod(const char* classPath, const char* methodName,
                                            const char* signature, const Args&... args) {
    JniMethodInfo t;
    if (!getStaticMethodInfo(t, classPath, methodName, signature)) return "";
    JniLocalRefs refs(t.env);
    refs.add(t.classID);
    jobject result = refs.add(t.env->CallStaticObjectMethod(t.classID, t.methodID, toJava(refs, args)...));
    if (clearException(t.env)) return "";
    return jstring2string(t.env, static_cast<jstring>(result));
  }

  // Test hook: lookups of methodName fail as if the method were missing; an empty signature hides
  // every overload.
  static void hideMethodForTest(const std::string& methodName, const std::string& signature = "");
  static void clearHiddenMethodsForTest();

 private:
  static jstring toJava(JniLocalRefs& refs, const std::string& text) { return refs.string(text); }
  static jstring toJava(JniLocalRefs& refs, const char* text) { return refs.string(text ? text : ""); }
  static jint toJava(JniLocalRefs&, int value) { return value; }
  // Floats travel through C varargs as doubles, which JNI expects.
  static jdouble toJava(JniLocalRefs&, float value) { return value; }
  static jobject toJava(JniLocalRefs&, jobject ref) { return ref; }
};

}  // namespace engine
