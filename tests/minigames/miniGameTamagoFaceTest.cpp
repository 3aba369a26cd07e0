/*
 * Checks the table from egg face to voice: a face in range gives a valid voice, and one outside
 * returns false and leaves the output untouched.
 */
#include <gtest/gtest.h>

#include "game/minigames/miniGameTamagoFace.h"

namespace {

TEST(miniGameTamagoFace, EveryFaceHasAVoiceRowAndOthersNone) {
  for (int face = 0; face < miniGameTamagoFace::kFaceCount; ++face) {
    // kVoiceCount is no valid voice, so it shows whether the call wrote a result.
    VoiceType voice = kVoiceCount;
    ASSERT_TRUE(miniGameTamagoFace::getVoice(face, &voice)) << face;
    EXPECT_TRUE(voice >= 0 && voice < kVoiceCount) << face;
  }
  for (int face : {-1, miniGameTamagoFace::kFaceCount, 1000}) {
    VoiceType voice = kVoiceCount;
    EXPECT_FALSE(miniGameTamagoFace::getVoice(face, &voice)) << face;
    EXPECT_EQ(voice, kVoiceCount) << "changed for " << face;
  }
}

// Catches a shifted table, which the range check above would let pass.
TEST(miniGameTamagoFace, SpotVoices) {
  const struct {
    int face;
    int voice;
  } cases[] = {{0, 8}, {1, 3}, {3, 1}, {17, 12}, {20, 10}, {24, 13}, {25, 22}, {26, 47}};
  for (const auto& c : cases) {
    VoiceType voice = kVoiceCount;
    ASSERT_TRUE(miniGameTamagoFace::getVoice(c.face, &voice));
    EXPECT_EQ(voice, c.voice) << "face " << c.face;
  }
}

}  // namespace
