#include "game/platform/AppInterface.h"

// Placeholder until the JNI bridge lands: every call takes the missing-method path.
namespace android {

bool AppInterface::existPlayData() { return false; }
bool AppInterface::writePlayData(const char*, int) { return false; }
char* AppInterface::readPlayData() { return nullptr; }

}  // namespace android
