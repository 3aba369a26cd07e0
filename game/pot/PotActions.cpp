/*
 * Builds looping motions and a fade to white out of engine actions. The loops undo their own
 * offset or end on a fixed scale, so a node doesn't drift however long they run.
 */
#include "game/pot/PotActions.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/EaseSineIn.h"
#include "engine/action/EaseSineOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"

using namespace engine;

ActionInterval* PotActions::newBadgePulse() {
  // Expects a node at scale 1. One cycle takes 0.6 s: 0.4 up and 0.2 down.
  auto* grow =
      EaseOut::create(Spawn::create(ScaleTo::create(0.4f, 1.2f), MoveBy::create(0.4f, Vec2(0, 4))), 3);
  auto* back = Spawn::create(ScaleTo::create(0.2f, 1.0f), MoveBy::create(0.2f, Vec2(0, -4)));
  return RepeatForever::create(Sequence::create(grow, back));
}

ActionInterval* PotActions::pointerBob() {
  // Slow at the bottom and sharp at the top: halfway through the rise, at 0.125 s, the square ease
  // has covered just 4 of the 16.
  return RepeatForever::create(Sequence::create(EaseIn::create(MoveBy::create(0.25f, Vec2(0, 16)), 2),
                                                EaseOut::create(MoveBy::create(0.25f, Vec2(0, -16)), 2)));
}

ActionInterval* PotActions::glowPulse() {
  // Lingers near 2.0. A node that doesn't start at kGlowScale has a different first swell.
  return RepeatForever::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.3f, 2.0f)),
                                                EaseSineIn::create(ScaleTo::create(0.3f, kGlowScale))));
}

void PotActions::fadeToWhite(Node* parent, int z, float duration, const std::function<void()>& then) {
  const Size win = Director::getInstance()->getWinSize();
  LayerColor* white = LayerColor::create(Color4B(255, 255, 255, 0), win.width, win.height);
  parent->addChild(white, z);
  // The white layer isn't removed afterwards, so the callback has to replace the scene or clear it
  // away.
  white->runAction(Sequence::create(FadeTo::create(duration, 255), CallFunc::create(then)));
}
