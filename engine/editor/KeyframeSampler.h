#pragma once

#include <vector>

#include "engine/editor/LayoutDesc.h"

namespace engine {

// The pose of one track at a frame. A property is linearly interpolated between the two nearest keys
// that carry it, holds the nearest key's value before the first and after the last such key, and is
// absent when no key carries it. Visibility steps: the latest key at or before the frame (or the first).
class KeyframeSampler {
 public:
  static KeyframeDesc sample(const std::vector<KeyframeDesc>& keys, float frame);
};

}  // namespace engine
