#pragma once

#include <jni.h>

#include <string>

// The test process's one Java VM, with the Java side on its class path and the library's natives
// registered against the code linked into the test.
class JvmHarness {
 public:
  // The calling thread's env; the VM is created on first use and lives until the process ends.
  static JNIEnv* env();

  // Puts recording services behind the bridge (fresh log and script, empty answer queue).
  static void useRecordingServices();
  // Puts desktop services keeping their files in dataDir behind the bridge.
  static void useDesktopServices(const std::string& dataDir);
  // The recording services' calls since the last take, one "method|arg|..." per line.
  static std::string takeLog();
  static void setResult(const std::string& method, const std::string& value);
  static void setImmediateAnswers(bool immediate);
  // Runs the queued answers on this thread, as the host does each tick.
  static int drainAnswers();
  // Forgets the queued answers, as when the process ends before they are delivered.
  static void discardAnswers();

  // Calls a static void Java method, failing the test on a Java exception.
  static void callStaticVoid(const char* classPath, const char* method, const char* signature, ...);
  // A new local Java string.
  static jstring string(const std::string& text);
};
