/*
 * Checks the egg card, the pair effect and the shadow one at a time, without running the mini-game
 * scene. The stage is dealt from the scripted zero draws, so faces and pictures are fixed. Egg and
 * shadow advance by stepped frames, while the effect is advanced by direct update() calls with
 * exact times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/renderer/Texture2D.h"
#include "game/minigames/miniGameTamagoStage.h"
#include "game/minigames/miniGameTamagooEgg.h"
#include "game/minigames/miniGameTamagooEggEffect.h"
#include "game/minigames/miniGameTamagooEggEffectShadow.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/SoundTable.h"
#include "tests/minigames/MemoryGameFixture.h"

namespace {

using engine::Sprite;

// The egg card, the pair-score effect and the shadow on the game's own pictures and armature.
class miniGameTamagoPiecesTest : public MemoryGameFixture {
 protected:
  void SetUp() override {
    MemoryGameFixture::SetUp();
    for (const auto& row : SoundTable::voice()) sounds.write(row.getPath(), "");
    // The stage must be dealt before an egg is created, because the egg's face comes from the
    // stage's current pattern.
    stage.init();
    stage.initGame();
  }
  static std::string picture(Sprite* sprite) { return sprite->getTexture()->getPath(); }
  static bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
  // Counts the device calls that name a voice file, so other entries in the log do not disturb the
  // result.
  int voicePlays() {
    int plays = 0;
    for (const std::string& call : audio->calls()) plays += call.find("vo_") != std::string::npos;
    return plays;
  }

  miniGameTamagoStage stage;
};

TEST_F(miniGameTamagoPiecesTest, AnEggShowsItsPatternsFaceUnderTheShellAndWobblesFor045Seconds) {
  // Set 0, stage 0, unshuffled: the first pattern is faces 0 to 10.
  miniGameTamagooEgg* egg = miniGameTamagooEgg::create(2, &stage);
  ASSERT_TRUE(egg);
  scene->addChild(egg);
  EXPECT_EQ(egg->getFace(), 2);
  // The face is the first child and the shell the second, so the shell is drawn over the face and
  // hides it.
  ASSERT_EQ(egg->getChildren().size(), 2u);
  EXPECT_TRUE(endsWith(picture(static_cast<Sprite*>(egg->getChildren()[0])), "egg_002.png"));
  EXPECT_EQ(egg->getChildren()[1], egg->getShell());
  EXPECT_TRUE(endsWith(picture(egg->getShell()), "kara.png"));
  EXPECT_EQ(miniGameTamagooEgg::create(11, &stage), nullptr);  // past the pattern
  EXPECT_EQ(miniGameTamagooEgg::create(-1, &stage), nullptr);

  takeEffects();
  int ended = -1;
  int frame = 0;
  // The callback copies the current frame number and the loop stops once it is set. At 60 frames a
  // second 0.45 s is 27 frames, with one frame of slack.
  egg->startAction(engine::CallFunc::create([&] { ended = frame; }));
  EXPECT_EQ(takeEffects(), std::vector<int>{15});
  for (frame = 1; frame <= 40 && ended < 0; ++frame) step();
  EXPECT_NEAR(ended, 27, 1);  // 0.45 s of frames
  EXPECT_FLOAT_EQ(egg->getScaleX(), 1);
  EXPECT_FLOAT_EQ(egg->getRotation(), 0);

  audio->clear();
  egg->voicePlay();
  EXPECT_EQ(voicePlays(), 1);
}

TEST_F(miniGameTamagoPiecesTest, ThePairEffectShowsItsPointsAndBadgeAndFadesOutByItsEnd) {
  struct Case {
    int points;
    int rank;
    std::vector<std::string> digits;
    const char* badge;  // null: none
  };
  // The badge number runs against the rank: rank 4 uses picture 00, rank 3 uses 01 and rank 1 uses
  // 03, while rank 0 has no badge.
  const Case cases[] = {
      {170, 3, {"1", "7", "0"}, "game_egg_rank_01.png"},
      {100, 0, {"1", "0", "0"}, nullptr},
      {1200, 4, {"1", "2", "0", "0"}, "game_egg_rank_00.png"},
      {240, 1, {"2", "4", "0"}, "game_egg_rank_03.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    miniGameTamagooEggEffect* effect = miniGameTamagooEggEffect::create();
    scene->addChild(effect);
    effect->startAction(c.points, c.rank);
    std::vector<Sprite*> digits = effect->getDigits();
    ASSERT_EQ(digits.size(), c.digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
      EXPECT_TRUE(endsWith(picture(digits[i]), "game_play_ten_num_" + c.digits[i] + ".png")) << i;
      EXPECT_EQ(digits[i]->getOpacity(), 0);
    }
    if (c.badge) {
      ASSERT_TRUE(effect->getBadge());
      EXPECT_TRUE(endsWith(picture(effect->getBadge()), c.badge));
    } else {
      EXPECT_EQ(effect->getBadge(), nullptr);
    }
    // No frames are stepped in this loop, so the times add up exactly. Half of the full opacity
    // 255 is 127.5, cut to 127.
    effect->update(0.0625f);  // half way in
    EXPECT_EQ(digits[0]->getOpacity(), 127);
    EXPECT_FLOAT_EQ(digits[0]->getPositionY(), 65);
    effect->update(1.2f);  // 1262.5 ms: on the way out
    EXPECT_EQ(digits[0]->getOpacity(), 144);
    EXPECT_NEAR(digits[0]->getPositionY(), 93, 0.01);
    if (effect->getBadge()) {
      EXPECT_NEAR(effect->getBadge()->getPositionY(), 147, 0.01);
    }
    // The three updates add up to 1362.5 ms, which is past the end: the digits are clear again and
    // the effect reports that it has stopped.
    effect->update(0.1f);
    EXPECT_EQ(digits[0]->getOpacity(), 0);
    EXPECT_FALSE(effect->isEffectRunning());
  }
}

TEST_F(miniGameTamagoPiecesTest, TheShadowPlaysItsFallAndLaunch) {
  // The armature files have to be registered before create(), since the shadow is built from them.
  ASSERT_TRUE(IFArmatureDataManager::getInstance()->addArmatureFileInfo(
      miniGameTamagoScene::kShadeImage, miniGameTamagoScene::kShadePlist, miniGameTamagoScene::kShadeConfig));
  miniGameTamagooEggEffectShadow* shadow = miniGameTamagooEggEffectShadow::create();
  ASSERT_TRUE(shadow);
  scene->addChild(shadow);
  shadow->startActionShadowFall();
  step(40);
  shadow->startActionShadowLaunch();
  step(40);
  expectNoMissedLookups();  // both movements exist
}

}  // namespace
