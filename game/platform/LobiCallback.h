#pragma once

#include <string>

namespace PlatformIF {

// Receives the rows of a ranking request, one call per panel slot.
class LobiCallback {
 public:
  virtual void onResultRanking(int slot, bool self, std::string name, std::string score, std::string rank,
                               std::string iconUrl) = 0;

 protected:
  ~LobiCallback() = default;
};

}  // namespace PlatformIF
