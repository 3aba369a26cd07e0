#pragma once

namespace engine {

class SoftwareRenderer;

// Puts the real backends behind the core's seams: FreeType label metrics, PNG/JPEG decoding and
// encoding for images, and the software renderer as the director's renderer. The window and the
// audio device are the host's choice and are not touched here.
class Backends {
 public:
  // Idempotent. Returns the installed renderer (owned here).
  static SoftwareRenderer* install();
  // Restores the core's defaults (fixed-advance metrics, header-only images, null renderer).
  static void uninstall();
  // The installed renderer, or null.
  static SoftwareRenderer* getRenderer();
};

}  // namespace engine
