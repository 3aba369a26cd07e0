/*
 * Turns the speed salts on an egg record into a time factor and applies it to the just time of the
 * egg's kind: 900 seconds become 675 with Speed and 450 with Speed_L.
 */
#include "game/data/BoilEggSpeed.h"

#include "game/data/ParameterBoilData.h"
#include "game/data/SaveDataBoilEgg.h"

float BoilEggSpeed::getTimeFactor(bool speed, bool speedL) {
  // Tested first, so Speed_L wins when both are present; the two factors are not multiplied.
  if (speedL) return kFactorSpeedL;
  if (speed) return kFactorSpeed;
  return kFactorNormal;
}

float BoilEggSpeed::getTimeFactor(const SaveDataBoilEgg& egg) {
  return getTimeFactor(egg.getSaltEffect(EItemSioEffectEgg_Speed),
                       egg.getSaltEffect(EItemSioEffectEgg_Speed_L));
}

int BoilEggSpeed::scaleJustTime(int justTime, float factor) {
  const float scaled = static_cast<float>(justTime) * factor;
  return static_cast<int>(scaled);
}

int BoilEggSpeed::getScaledJustTime(const SaveDataBoilEgg& egg) {
  const int just = ParameterBoilData::getJustTime(static_cast<EItemTamago>(egg.getKind()));
  return scaleJustTime(just, getTimeFactor(egg));
}
