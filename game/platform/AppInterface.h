#pragma once

namespace android {

// Static calls into the Java bridge class "com/vantrel/brindo2/AppInterface".
// A method the Java side lacks makes a call do nothing and return a neutral result.
class AppInterface {
public:
  static bool existPlayData();
  // Hands length bytes to Java writePlayData; true only when Java answers true.
  static bool writePlayData(const char* bytes, int length);
  // A zero-terminated malloc'd copy of Java readPlayData's bytes, or null (also for zero bytes).
  static char* readPlayData();
};

}  // namespace android
