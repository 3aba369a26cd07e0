/*
 * Resolves the banner's two account values: each getter passes a variable name, the build's macro
 * and a format check to one shared routine, which reads the environment again on every call.
 */
#include "game/platform/NendSettings.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace PlatformIF {

namespace {

bool isKey(const std::string& text) {
  if (text.size() != 40) return false;
  for (char c : text) {
    // Uppercase A to F fails here, so a key must already be in lowercase.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool isSpot(const std::string& text) {
  if (text.size() != 6) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The environment's value when it is well formed, else the build's.
std::string setting(const char* name, const char* built, bool (*valid)(const std::string&)) {
  const char* value = std::getenv(name);
  // Unset and empty variables both fall back without a log line.
  if (!value || !*value) return built;
  if (!valid(value)) {
    engine::log("NendSettings", "%s is malformed; using the built-in value", name);
    return built;
  }
  return value;
}

}  // namespace

std::string NendSettings::getApiKey() {
  return setting("BRINDO_NEND_API_KEY", BRINDO_NEND_API_KEY, isKey);
}
std::string NendSettings::getSpotId() {
  return setting("BRINDO_NEND_SPOT_ID", BRINDO_NEND_SPOT_ID, isSpot);
}

}  // namespace PlatformIF
