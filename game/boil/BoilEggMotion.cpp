/*
 * Moves the eggs through the pot, one step per call of updateEgg(). The egg's sequence selects how
 * its step vector, border and spin change; nearby eggs then push it aside, and BoilEgg::move()
 * stores the values and applies them. An egg falls, turns while it sinks, then bobs until its
 * sequence is set to JumpOut. Actions run the turn and the jump, and their callbacks report the
 * end of each.
 */
#include "game/boil/BoilEggMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/node/Sprite.h"
#include "engine/node/SpriteBatchNode.h"
#include "game/boil/BoilEgg.h"
#include "game/ui/AudioManager.h"
#include "game/util/Random.h"

namespace {

constexpr SeType kSeSplash = static_cast<SeType>(7);
constexpr const char* kSplashImage = "shibuki_00.png";
constexpr float kSplashWidth = 276, kSplashHeight = 312;
constexpr int kSplashFrames = 8;
constexpr float kMiddleX = 320, kMiddleY = 480;
constexpr float kBorderMin = 240, kBorderMax = 400;
constexpr float kMaxSpin = 4;
// Applied once per step: after 60 steps about 31% of the sinking speed is left.
constexpr double kSinkDecay = 0.980665;

// How far above (positive) or below the middle line the egg is, as a share of the line's height.
float height(float y) {
  // For example 0.5 at y = 720 and -0.375 at y = 300.
  return (y - kMiddleY) / kMiddleY;
}

}  // namespace

BoilEggMotion::BoilEggMotion(EggCallback turnEnded, EggCallback jumpEnded)
    : mTurnEnded(std::move(turnEnded)), mJumpEnded(std::move(jumpEnded)) {}

void BoilEggMotion::updateEgg(BoilEgg* egg, const std::vector<BoilEgg*>& eggs) const {
  if (egg->getSequence() == EEggSeq_Gone) return;
  engine::Vec2 v = egg->getMoveVec();
  float border = egg->getMoveBorder();
  float spin = egg->getMoveRotate();
  const float x = egg->getPositionX(), y = egg->getPositionY();

  switch (egg->getSequence()) {
    case EEggSeq_Spawn:
      egg->setPosition(x, kSpawnY);
      v = engine::Vec2(0, -kFallSpeed);
      egg->setSequence(EEggSeq_Fall);
      break;
    case EEggSeq_Fall:
      if (y < kSplashY) startTurn(egg);
      break;
    // Above the middle line the egg drifts outwards, below it inwards: at x = 200, y = 720 and a
    // draw of 0.5, v.x is -1.25. This goes on until the turn's callback switches to Bob.
    case EEggSeq_Sink: {
      const double speed = (static_cast<double>(y) - kMiddleY) / kMiddleY * (Random::uniform() + 2.0);
      v.x = static_cast<float>(x < kMiddleX ? -speed : speed);
      v.y = static_cast<float>(v.y * kSinkDecay);
      break;
    }
    // Eggs roll around a slowly wandering border. They rise at it, stop rising halfway to the wall
    // and sink beyond: with the border at 320 and a draw of 0.5, v.y is 8.5 at x = 320, 0 at 160
    // and about -6.4 at 40. Sideways they leave the border above the middle line and return below
    // it.
    case EEggSeq_Bob: {
      border = std::clamp(border + (2 * Random::uniform() - 1), kBorderMin, kBorderMax);
      const bool inside = x < border;
      const float dist = inside ? std::fabs(border - x) : std::fabs(x - border);
      const float half = inside ? border : 640 - border;
      const float sideways = height(y) * (Random::uniform() + 5);
      v.x = inside ? -sideways : sideways;
      v.y = (1 - dist / (half * 0.5f)) * (Random::uniform() + 8);
      // Spin builds up from step to step: at x = 480 each step adds 0.5, up to the limit of 4, and
      // on the left side it is taken back.
      spin = std::clamp(spin + (x - kMiddleX) / kMiddleX, -kMaxSpin, kMaxSpin);
      break;
    }
    case EEggSeq_JumpOut:
      startJump(egg);
      break;
    default:
      break;
  }

  // Eggs closer than the push range push this one away, the harder the closer.
  const engine::Vec2 p = egg->getPosition() + v;
  engine::Vec2 push;
  bool pushed = false;
  for (BoilEgg* other : eggs) {
    if (other == egg) continue;
    const engine::Vec2 d = p - other->getPosition();
    const float dist = d.length();
    // The lower bound avoids dividing by zero when two eggs share a point. An egg 10 inside the
    // range is pushed by 7.
    if (dist <= 0.001f || dist >= kPushRange) continue;
    push = push + d * ((kPushRange - dist) * 0.7f / dist);
    pushed = true;
  }
  if (pushed) {
    v = v + push;
    const float speed = v.length();
    // Only a pushed egg is capped, so the speeds set above stay as they are when no egg is near.
    if (speed > kMaxSpeed) v = v * (kMaxSpeed / speed);
  }
  egg->move(v, border, spin);
}

void BoilEggMotion::startTurn(BoilEgg* egg) const {
  AudioManager::getInstance()->playSe(kSeSplash);
  createWater(egg);
  // A local copy lets the action carry the callback itself instead of reaching back into this
  // object.
  EggCallback turnEnded = mTurnEnded;
  egg->getEggSprite()->runAction(
      engine::Sequence::create(engine::EaseBackInOut::create(engine::RotateTo::create(1.0f, -30)),
                               engine::CallFunc::create([egg, turnEnded] {
                                 if (egg->getSequence() != EEggSeq_Sink) return;  // thrown away meanwhile
                                 egg->setSequence(EEggSeq_Bob);
                                 if (turnEnded) turnEnded(egg);
                               })));
  egg->setSequence(EEggSeq_Sink);
}

// The 480 sideways carries an egg from either half past the pot's edge. Gone makes later
// updateEgg() calls return early, as move() would hold the egg between 40 and 600.
void BoilEggMotion::startJump(BoilEgg* egg) const {
  const float dx = egg->getPositionX() > kMiddleX ? 480 : -480;
  EggCallback jumpEnded = mJumpEnded;
  egg->runAction(engine::Sequence::create(engine::JumpBy::create(0.2f, engine::Vec2(dx, -64), 128, 1),
                                          engine::CallFunc::create([egg, jumpEnded] {
                                            if (jumpEnded) jumpEnded(egg);
                                          })));
  AudioManager::getInstance()->playSe(kSeSplash);
  egg->setSequence(EEggSeq_Gone);
}

void BoilEggMotion::createWater(BoilEgg* egg) {
  engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(kSplashImage, 29);
  engine::Sprite* splash =
      engine::Sprite::createWithTexture(batch->getTexture(), engine::Rect(0, 0, kSplashWidth, kSplashHeight));
  batch->addChild(splash);
  egg->addChild(batch, 10);
  engine::Animation* animation = engine::Animation::create();
  // Frames run down the columns, four to each: frame 5 is column 1, row 1, at (276, 312).
  for (int i = 0; i < kSplashFrames; ++i)
    animation->addSpriteFrameWithTexture(
        batch->getTexture(),
        engine::Rect((i / 4) * kSplashWidth, (i % 4) * kSplashHeight, kSplashWidth, kSplashHeight));
  // Eight frames at this delay take 0.5 s, as long as the upward move.
  animation->setDelayPerUnit(0.0625f);
  // The batch goes with its sprite, so no empty batch stays on the egg.
  splash->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::Animate::create(animation),
                            engine::EaseOut::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 150)), 3)),
      engine::CallFunc::create([batch] { batch->removeFromParent(); })));
}
