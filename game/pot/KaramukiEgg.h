#pragma once

#include "game/data/SaveDataEnums.h"

class SaveDataBoilEgg;
class SaveDataMubbo;

// What the peeling screen needs of the egg being peeled, copied when the screen opens: the egg record
// goes away with the reward while the screen and its shell pieces still run. The character's columns are
// read from the set the egg hatches into.
class KaramukiEgg {
 public:
  // The rarity of the special characters, which get their own inside, shell, sparkle and sounds.
  static constexpr int kSpecialRarity = 3;

  KaramukiEgg() = default;
  explicit KaramukiEgg(const SaveDataBoilEgg& egg);
  KaramukiEgg(int kind, int state, int mubbo) : mKind(kind), mState(state), mMubbo(mubbo) {}

  int getKind() const { return mKind; }
  int getState() const { return mState; }
  int getMubbo() const { return mMubbo; }
  // A rotten egg hatches a character of the hidden set.
  bool isHidden() const;

  // The character's columns in its set.
  int getRare() const;
  int getOrientation() const;
  int getPrice() const;
  int getVoice() const;
  const char* getName() const;
  // The character's holdings record in its set; null for a character outside the table.
  SaveDataMubbo* getHoldings() const;

 private:
  EItemMubbo mubbo() const { return static_cast<EItemMubbo>(mMubbo); }

  int mKind = EItem_Tamago_Max;
  int mState = EEggState_Max;
  int mMubbo = 0;
};
