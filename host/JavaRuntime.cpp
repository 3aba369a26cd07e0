#include "host/JavaRuntime.h"

#include <jni.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "game/platform/AppInterface.h"
#include "game/platform/AppInterfaceNatives.h"

namespace {
const char* const kBridgeClass = "com/vantrel/brindo2/AppInterface";
}  // namespace

bool JavaRuntime::start(const std::string& jarPath, const std::string& dataDir) {
  struct stat info;
  if (jarPath.empty() || stat(jarPath.c_str(), &info) != 0) {
    engine::log("host", "no Java side at \"%s\"; running without a JVM", jarPath.c_str());
    return false;
  }
  std::string classPath = "-Djava.class.path=" + jarPath;
  std::string dataDirOption = "-Dbrindo2.dataDir=" + dataDir;
  JavaVMOption options[3];
  options[0].optionString = const_cast<char*>(classPath.c_str());
  options[1].optionString = const_cast<char*>("-Xss2m");
  options[2].optionString = const_cast<char*>(dataDirOption.c_str());
  JavaVMInitArgs args;
  args.version = JNI_VERSION_1_8;
  args.nOptions = 3;
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    engine::log("host", "the JVM did not start; running without a JVM");
    return false;
  }
  engine::JniHelper::setJavaVM(vm);
  jclass bridge = env->FindClass(kBridgeClass);
  if (!bridge || !registerAppInterfaceNatives(env, bridge)) {
    engine::JniHelper::clearException(env);
    engine::log("host", "the jar has no usable %s; the Java side answers nothing", kBridgeClass);
  }
  if (bridge) env->DeleteLocalRef(bridge);
  mRunning = true;
  engine::log("host", "Java side started from %s", jarPath.c_str());
  return true;
}

int JavaRuntime::drainAnswers() {
  return mRunning ? android::AppInterface::drainAnswers() : 0;
}

void JavaRuntime::stop() {
  mRunning = false;
}
