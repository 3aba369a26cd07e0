/*
 * Builds an egg card from two stacked sprites and plays its wobble and its voice. The egg stores
 * only an index into the stage's pattern and looks the face number up on each call, so the stage
 * must outlive it. The face picture is picked once during creation; a later setStatus() changes
 * getFace() and the voice, not the sprite.
 */
#include "game/minigames/miniGameTamagooEgg.h"

#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "game/minigames/miniGameTamagoFace.h"
#include "game/minigames/miniGameTamagoStage.h"
#include "game/ui/AudioManager.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kFaceImage = "egg_%03d.png";
constexpr const char* kShellImage = "kara.png";
constexpr SeType kSeWobble = static_cast<SeType>(15);
constexpr float kRate = 3;

}  // namespace

miniGameTamagooEgg* miniGameTamagooEgg::create(EMiniGameEggStatus face, miniGameTamagoStage* stage) {
  return createWith(new miniGameTamagooEgg(),
                    [face, stage](miniGameTamagooEgg* egg) { return egg->initWithFace(face, stage); });
}

bool miniGameTamagooEgg::initWithFace(EMiniGameEggStatus face, miniGameTamagoStage* stage) {
  if (!Sprite::init() || !stage) return false;
  // Checked before mStatus is set, so getFace() cannot return -1 while the picture's name is built
  // from it.
  if (face < 0 || static_cast<size_t>(face) >= stage->getPattern().size()) return false;
  mStage = stage;
  mStatus = face;
  Sprite* faceSprite = Sprite::create(swutil::Util::getInstance()->sprintfString(kFaceImage, getFace()));
  mShell = Sprite::create(kShellImage);
  // The shell is added last, so at equal z-order it covers the face.
  for (Sprite* part : {faceSprite, mShell}) {
    part->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    part->setPosition(Vec2::ZERO);
    addChild(part);
  }
  return true;
}

// The range is tested again because setStatus() stores an index unchecked; -1 means no face.
int miniGameTamagooEgg::getFace() const {
  const EminiGameTamagoPattern& pattern = mStage->getPattern();
  return mStatus >= 0 && static_cast<size_t>(mStatus) < pattern.size() ? pattern[mStatus] : -1;
}

void miniGameTamagooEgg::startAction(FiniteTimeAction* then) {
  AudioManager::getInstance()->playSe(kSeWobble);
  // The three stages last 0.1, 0.15 and 0.2 s. A Spawn takes as long as its longest branch, which
  // is the move in the hop and the rotation in the shake.
  auto squash = EaseInOut::create(ScaleTo::create(0.1f, 1.2f, 0.8f), kRate);
  // The moves of 16 up and 16 down cancel out, so the egg lands where it stood.
  auto hop = Spawn::create(Sequence::create(EaseIn::create(ScaleTo::create(0.05f, 0.9f, 1.2f), kRate),
                                            EaseOut::create(ScaleTo::create(0.05f, 1.0f, 1.0f), kRate)),
                           Sequence::create(EaseOut::create(MoveBy::create(0.1f, Vec2(0, 16)), kRate),
                                            EaseIn::create(MoveBy::create(0.05f, Vec2(0, -16)), kRate)));
  // Ends at scale 1 and rotation 0, so a wobble that runs to its end leaves no trace.
  auto shake = Spawn::create(
      Sequence::create(EaseOut::create(ScaleTo::create(0.05f, 1.2f, 0.8f), kRate),
                       EaseOut::create(ScaleTo::create(0.05f, 1.0f, 1.0f), kRate)),
      Sequence::create(EaseIn::create(RotateTo::create(0.05f, -15), kRate), RotateTo::create(0.05f, 15),
                       EaseOut::create(RotateTo::create(0.05f, -7), kRate),
                       EaseOut::create(RotateTo::create(0.05f, 0), kRate)));
  if (then) {
    runAction(Sequence::create(squash, hop, shake, then));
  } else {
    runAction(Sequence::create(squash, hop, shake));
  }
}

void miniGameTamagooEgg::voicePlay() {
  VoiceType voice;
  if (miniGameTamagoFace::getVoice(getFace(), &voice)) AudioManager::getInstance()->playVoice(voice);
}
