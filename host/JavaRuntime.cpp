/*
 * Starts a Java VM inside the process and accepts it only once the jar's bridge class has proved
 * usable. start checks the jar, creates the VM, shares it with JniHelper, looks up the bridge,
 * binds the natives and installs the credit rules; a failed check is logged through runWithout and
 * ends the start. mRunning is set last and guards drainAnswers, which returns 0 before a
 * successful start and after stop.
 */
#include "host/JavaRuntime.h"

#include <jni.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "game/platform/AppInterface.h"
#include "game/platform/AppInterfaceNatives.h"
#include "game/rules/OfferWallCredit.h"

namespace {

const char* const kBridgeClass = "com/vantrel/brindo2/AppInterface";

// The bridge methods that keep the save file; without them a run keeps nothing.
struct SaveMethod {
  const char* name;
  const char* signature;
};
// Lookup goes by name and signature together, so both must match the Java static methods exactly;
// "([B)Z" takes a byte array and returns a boolean.
const SaveMethod kSaveMethods[] = {
    {"existPlayData", "()Z"},
    {"writePlayData", "([B)Z"},
    {"readPlayData", "()[B"},
};

// Why the jar's bridge class cannot serve the game; "" when it can.
std::string unusableBridge(JNIEnv* env, jclass bridge) {
  if (!bridge) return std::string("it has no ") + kBridgeClass;
  for (const SaveMethod& m : kSaveMethods) {
    if (!env->GetStaticMethodID(bridge, m.name, m.signature)) {
      // A failed lookup leaves a Java exception pending, and most JNI calls must not be made until
      // it is cleared.
      engine::JniHelper::clearException(env);
      return std::string("its bridge class lacks ") + m.name;
    }
  }
  if (!registerAppInterfaceNatives(env, bridge)) return "its bridge class does not take the natives";
  return "";
}

}  // namespace

void JavaRuntime::runWithout(const std::string& why) {
  engine::log("host", "%s; nothing will be saved in this run", why.c_str());
}

bool JavaRuntime::start(const std::string& jarPath, const std::string& dataDir) {
  struct stat info;
  // A VM can start with a missing jar on its class path, so the file is checked first and the log
  // names the real cause.
  if (jarPath.empty() || stat(jarPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    runWithout("no Java side at \"" + jarPath + "\"");
    return false;
  }
  std::string classPath = "-Djava.class.path=" + jarPath;
  std::string dataDirOption = "-Dbrindo2.dataDir=" + dataDir;
  JavaVMOption options[3];
  // The options point into the two strings above, which must stay alive and unchanged until
  // JNI_CreateJavaVM returns.
  options[0].optionString = const_cast<char*>(classPath.c_str());
  options[1].optionString = const_cast<char*>("-Xss2m");
  options[2].optionString = const_cast<char*>(dataDirOption.c_str());
  JavaVMInitArgs args;
  args.version = JNI_VERSION_1_8;
  args.nOptions = 3;
  args.options = options;
  // With this set, an option the VM does not know makes its creation fail instead of being
  // skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    runWithout("the JVM did not start");
    return false;
  }
  engine::JniHelper::setJavaVM(vm);
  jclass bridge = env->FindClass(kBridgeClass);
  // A class that is not found gives null plus a pending exception; clearing it leaves the null for
  // unusableBridge to report.
  engine::JniHelper::clearException(env);
  const std::string problem = unusableBridge(env, bridge);
  // This thread does not return into Java here, so the local reference would not be released by
  // itself.
  if (bridge) env->DeleteLocalRef(bridge);
  if (!problem.empty()) {
    // The VM is already up by now; mRunning staying false is what keeps the host from draining
    // answers.
    runWithout("the jar \"" + jarPath + "\" has no usable Java side (" + problem + ")");
    return false;
  }
  OfferWallCredit::install();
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
