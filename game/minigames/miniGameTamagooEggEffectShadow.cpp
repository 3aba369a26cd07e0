/*
 * Wraps one armature in a sprite and plays one of its two movements on request. Creation fails
 * without the armature, so both start methods use mArmature without a null check.
 */
#include "game/minigames/miniGameTamagooEggEffectShadow.h"

#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"

miniGameTamagooEggEffectShadow* miniGameTamagooEggEffectShadow::create() {
  return engine::createWith(new miniGameTamagooEggEffectShadow(),
                            [](miniGameTamagooEggEffectShadow* shadow) { return shadow->init(); });
}

bool miniGameTamagooEggEffectShadow::init() {
  if (!Sprite::init()) return false;
  mArmature = engine::Armature::create(kArmatureName);
  if (!mArmature) return false;
  // Centred on the sprite's origin, so positioning the sprite positions the middle of the shadow.
  mArmature->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  mArmature->setPosition(engine::Vec2::ZERO);
  addChild(mArmature);
  return true;
}

void miniGameTamagooEggEffectShadow::startActionShadowFall() {
  mArmature->getAnimation()->play("shade_in");
}

void miniGameTamagooEggEffectShadow::startActionShadowLaunch() {
  mArmature->getAnimation()->play("shade_out");
}
