#pragma once

#include <vector>

#include "engine/editor/JsonFields.h"
#include "engine/editor/LayoutDesc.h"

namespace engine {

// Reads the "tracks" array shared by layout timelines and armature movements.
class TrackReader {
 public:
  // Reads `owner`'s "tracks" into `out`. Each track names its target under `targetKey` and lists keys
  // under "keyframes" with frames in [0, frames], strictly increasing. Failures go to owner's report.
  static void read(JsonFields& owner, const char* targetKey, int frames, std::vector<TrackDesc>& out);
};

}  // namespace engine
