#pragma once

#include "game/data/SaveDataEnums.h"
#include "game/util/Clock.h"

// One chicken; owned by its farm floor.
class SaveDataNiwatori {
 public:
  int getType() const { return mType; }
  // Breeds outside 0-3 are ignored; marks dirty only on change.
  void setType(ENiwatoriType type);
  int getAge() const { return mAge; }
  // Stages outside 0-2 are ignored; marks dirty only on change.
  void setAge(ENiwatoriAge age);
  // Epoch second at which a stage begins (stage 0 = hatch); 0 for stages outside 0-2.
  time64 getAgeThreshold(ENiwatoriAge age) const;
  // Stages outside 0-2 are ignored; marks dirty only on change.
  void setAgeThreshold(ENiwatoriAge age, time64 t);

 private:
  int mType = 0;
  int mAge = 0;
  time64 mAgeTime[ENiwatoriAge_Max] = {};
};
