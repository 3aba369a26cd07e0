/*
 * Answers the peeling screen's questions about one egg from its copied kind, state and character
 * number. The state chooses between two parallel column sets, so the character getters share one
 * table. Holdings come from the live save data, not from a copy.
 */
#include "game/pot/KaramukiEgg.h"

#include "game/data/ParameterMubboData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"

namespace {
// The columns of one set of the character table.
struct SetColumns {
  int (*rare)(EItemMubbo);
  int (*orientation)(EItemMubbo);
  int (*price)(EItemMubbo);
  int (*voice)(EItemMubbo);
  const char* (*name)(EItemMubbo);
  const std::vector<std::unique_ptr<SaveDataMubbo>>& (SaveData::*holdings)() const;
};

// Row 0 is the normal set and row 1 the hidden one. isHidden() serves as the index, false as 0 and
// true as 1, so this order must stay.
const SetColumns kSets[2] = {
    {&ParameterMubboData::getRare, &ParameterMubboData::getOrientation, &ParameterMubboData::getPrice,
     &ParameterMubboData::getVoice, &ParameterMubboData::getMubboName, &SaveData::getMubbo},
    {&ParameterMubboData::getRareUra, &ParameterMubboData::getOrientationUra,
     &ParameterMubboData::getPriceUra, &ParameterMubboData::getVoiceUra, &ParameterMubboData::getUraMubboName,
     &SaveData::getMubboUra},
};
}  // namespace

KaramukiEgg::KaramukiEgg(const SaveDataBoilEgg& egg)
    : mKind(egg.getKind()), mState(egg.getStatus()), mMubbo(egg.getMubbo()) {}

bool KaramukiEgg::isHidden() const {
  return mState == EEggState_Kusa || mState == EEggState_RareKusa;
}

int KaramukiEgg::getRare() const {
  return kSets[isHidden()].rare(mubbo());
}

int KaramukiEgg::getOrientation() const {
  return kSets[isHidden()].orientation(mubbo());
}

int KaramukiEgg::getPrice() const {
  return kSets[isHidden()].price(mubbo());
}

int KaramukiEgg::getVoice() const {
  return kSets[isHidden()].voice(mubbo());
}

const char* KaramukiEgg::getName() const {
  return kSets[isHidden()].name(mubbo());
}

SaveDataMubbo* KaramukiEgg::getHoldings() const {
  const auto& list = (SaveData::getInstance()->*kSets[isHidden()].holdings)();
  // The list size sets the range: with 10 records, 0 to 9 are valid, while -1 and 10 give null.
  if (mMubbo < 0 || mMubbo >= static_cast<int>(list.size())) return nullptr;
  // The save data's unique_ptr keeps ownership; callers must not delete the record.
  return list[static_cast<size_t>(mMubbo)].get();
}
