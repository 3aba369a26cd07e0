#pragma once

#include "game/ui/SoundTypes.h"

// The memory game's egg faces, numbered 0 to kFaceCount - 1.
class miniGameTamagoFace {
 public:
  static constexpr int kFaceCount = 27;

  // The voice the face says when its egg opens; false for a face number outside the faces.
  static bool getVoice(int face, VoiceType* voice);
};
