#pragma once

#include <string>

// The in-process Java VM running the application's Java side: started from its jar, with the
// library's natives bound to the bridge class, and its queued answers drained on the engine thread.
class JavaRuntime {
 public:
  // Starts the VM with the jar on its class path and `dataDir` as the Java side's data directory, binds
  // the natives and installs the rules the Java side's answers need. Returns false when the jar is
  // missing, the VM does not start or the jar's bridge class cannot keep the save; the host then runs
  // without a Java side, and runWithout has said so.
  bool start(const std::string& jarPath, const std::string& dataDir);
  // Says once, with the reason, that this run has no Java side and so keeps no save.
  static void runWithout(const std::string& why);
  bool isRunning() const { return mRunning; }
  // Runs the answers the Java side queued; returns how many ran.
  int drainAnswers();
  // Detaches this thread's VM use; the VM itself lives until the process ends.
  void stop();

 private:
  bool mRunning = false;
};
