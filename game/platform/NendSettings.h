#pragma once

#include <string>

namespace PlatformIF {

// The ad network account of the extras menu's banner. The environment variables BRINDO_NEND_API_KEY and
// BRINDO_NEND_SPOT_ID override the values the build was configured with.
class NendSettings {
 public:
  // A 40-character lowercase hexadecimal text.
  static std::string getApiKey();
  // A six-digit decimal text.
  static std::string getSpotId();
};

}  // namespace PlatformIF
