/*
 * Keeps a chicken's stage times as absolute seconds, set once by hatch. ageAt reads the stage from
 * those times alone, while advance moves the recorded stage towards it one step per call.
 */
#include "game/rules/NiwatoriAge.h"

#include "game/data/ParameterNiwatoriData.h"

namespace {
constexpr float kStartAsleepChance[ENiwatoriAge_Max] = {0.0f, 0.4f, 0.8f};
}  // namespace

void NiwatoriAge::hatch(SaveDataNiwatori& chicken, int breed, time64 now) {
  const ENiwatoriType type = static_cast<ENiwatoriType>(breed);
  chicken.setType(type);
  chicken.setAge(ENiwatoriAge_20);
  chicken.setAgeThreshold(ENiwatoriAge_20, now);
  // The spans add up: hatched at 1000 with spans 500 and 700, the stages start at 1000, 1500 and
  // 2200.
  const time64 stage1 = now + ParameterNiwatoriData::getAgeThreshold(type, ENiwatoriAge_40);
  chicken.setAgeThreshold(ENiwatoriAge_40, stage1);
  chicken.setAgeThreshold(ENiwatoriAge_60,
                          stage1 + ParameterNiwatoriData::getAgeThreshold(type, ENiwatoriAge_60));
}

int NiwatoriAge::ageAt(const SaveDataNiwatori& chicken, time64 t) {
  if (t < chicken.getAgeThreshold(ENiwatoriAge_40)) return ENiwatoriAge_20;
  if (t < chicken.getAgeThreshold(ENiwatoriAge_60)) return ENiwatoriAge_40;
  return ENiwatoriAge_60;
}

bool NiwatoriAge::advance(SaveDataNiwatori& chicken, time64 now) {
  const int next = chicken.getAge() + 1;
  if (next >= ENiwatoriAge_Max) return false;
  // A time equal to now does not count yet, whereas ageAt already gives the next stage at that
  // second.
  if (chicken.getAgeThreshold(static_cast<ENiwatoriAge>(next)) >= now) return false;
  chicken.setAge(static_cast<ENiwatoriAge>(next));
  return true;
}

float NiwatoriAge::startAsleepChance(int age) {
  return age >= 0 && age < ENiwatoriAge_Max ? kStartAsleepChance[age] : 0.0f;
}
