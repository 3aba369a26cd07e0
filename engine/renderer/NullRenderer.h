#pragma once

#include "engine/renderer/Renderer.h"

namespace engine {

// Draws nothing; render targets read back as their clear colour. The director's default renderer.
class NullRenderer : public Renderer {
 public:
  NullRenderer() = default;
};

}  // namespace engine
