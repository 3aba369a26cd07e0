/*
 * Maps a face number to a voice through a fixed table, checking the range first; on failure the
 * caller's voice is left untouched.
 */
#include "game/minigames/miniGameTamagoFace.h"

namespace {

// Voice row by face number.
constexpr int kFaceVoice[miniGameTamagoFace::kFaceCount] = {
    8,  3,  12, 1,  12, 12, 11, 8,  13, 9,   // 0-9
    8,  8,  5,  16, 17, 19, 6,  12, 10, 20,  // 10-19
    10, 21, 13, 8,  13, 22, 47,              // 20-26
};

}  // namespace

bool miniGameTamagoFace::getVoice(int face, VoiceType* voice) {
  if (face < 0 || face >= kFaceCount) return false;
  *voice = static_cast<VoiceType>(kFaceVoice[face]);
  return true;
}
