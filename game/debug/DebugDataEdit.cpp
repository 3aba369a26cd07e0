/*
 * Applies bulk edits to the live save records and works out the next value for step buttons. The
 * edits fetch the SaveData singleton and write through its setters or its records; the character
 * edits share forEveryMubbo, and the farm edits that start over share deleteFloors. fillFarmEggs
 * works on the floors already present, so it does nothing on an empty farm. The ladder methods
 * only compute and touch no save data.
 */
#include "game/debug/DebugDataEdit.h"

#include <functional>

#include "game/data/ParameterNiwatoriData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

namespace {
constexpr int kEggKinds = EItem_Tamago_Max;
constexpr int kFloors = SaveData::kMaxFloors;
constexpr int kChickens = SaveDataYokeijo::kMaxNiwatori;
constexpr int kFloorEggs = SaveDataYokeijo::kMaxNiwatoriEgg;
constexpr int kPotSetSize = 14;
constexpr int kPotSetFirst = 11;
constexpr int kEggXMin = 50;
// With the minimum added, the remainder gives whole positions from 50 to 639; 640 is not reached.
constexpr int kEggXRange = 590;
constexpr int kDegrees = 360;

// Runs f over getMubbo and then getMubboUra, with index starting from 0 in each, so a test on
// index picks the same positions in both sets.
void forEveryMubbo(const std::function<void(int index, SaveDataMubbo*)>& f) {
  SaveData* save = SaveData::getInstance();
  for (const auto* set : {&save->getMubbo(), &save->getMubboUra()})
    for (size_t i = 0; i < set->size(); ++i) f(static_cast<int>(i), (*set)[i].get());
}

// Takes floors from the back and reads the list afresh each round, since deleting changes it.
// Pointers to a floor, its chickens or its eggs are dead afterwards.
void deleteFloors() {
  SaveData* save = SaveData::getInstance();
  while (!save->getYokeijo().empty()) save->delYoKeijo(save->getYokeijo().back().get());
}
}  // namespace

// Needs an ascending ladder, because the first step above v wins. With 10, 25, 50, 100 a v of 25
// gives 50; a v of 130 stays 130, or becomes 100 with capAtTop. An empty ladder returns v.
int DebugDataEdit::nextStep(const std::vector<int>& ladder, int v, bool capAtTop) {
  for (int step : ladder)
    if (v < step) return step;
  return capAtTop && !ladder.empty() ? ladder.back() : v;
}

int DebugDataEdit::nextLoginDays(int days) {
  return nextStep({3, 10, 30, 60, 90, 120, 150, 180}, days, true);
}

int DebugDataEdit::nextMiniGamePlays(int plays) {
  return nextStep({10, 25, 50, 100}, plays, false);
}

int DebugDataEdit::nextMiniGameHiScore(int score) {
  return nextStep({10000, 20000, 30000, 40000, 50000}, score, false);
}

int DebugDataEdit::nextHarvest(int harvest) {
  return nextStep({100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}, harvest, false);
}

std::string DebugDataEdit::stepText(const char* label, int now, int next) {
  return swutil::Util::getInstance()->sprintfString("%s：%d->%d", label, now, next);
}

void DebugDataEdit::setStocks(int eggs, int salts, int bombs) {
  SaveData* save = SaveData::getInstance();
  for (int kind = 0; kind < kEggKinds; ++kind) save->setEggNum(static_cast<EItemTamago>(kind), eggs);
  for (int kind = 0; kind < EItem_Sio_Max; ++kind) save->setSaltNum(static_cast<EItemSio>(kind), salts);
  save->setKaramukiNum(bombs);
}

void DebugDataEdit::setAllMubbo(int count) {
  forEveryMubbo([count](int, SaveDataMubbo* mubbo) { mubbo->setHoldrNum(count); });
}

void DebugDataEdit::setMubboPerPot() {
  forEveryMubbo([](int index, SaveDataMubbo* mubbo) {
    // Index 25 is 11 modulo 14 and is set; index 24 is 10 and keeps its count.
    if (index % kPotSetSize >= kPotSetFirst) mubbo->setHoldrNum(1);
  });
}

void DebugDataEdit::completeWallpapers() {
  for (int wall = 0; wall < EItemWall_Max; ++wall)
    SaveData::getInstance()->setGalleryWall(static_cast<EItemWall>(wall));
}

void DebugDataEdit::completeSkins() {
  for (int skin = 0; skin < EItemSkin_Max; ++skin)
    SaveData::getInstance()->setGallerySkin(static_cast<EItemSkin>(skin));
}

void DebugDataEdit::fillFarm() {
  SaveData* save = SaveData::getInstance();
  deleteFloors();
  for (int f = 0; f < kFloors; ++f) {
    SaveDataYokeijo* floor = save->addYoKeijo();
    if (!floor) break;
    const time64 now = Clock::now();
    floor->setFood(EYokeijoFood_Nomal);
    floor->setFoodTime(now);
    while (!floor->getNiwatori().empty()) floor->delNiwatori(floor->getNiwatori().back().get());
    for (int c = 0; c < kChickens; ++c) {
      SaveDataNiwatori* chicken = floor->addNiwatori();
      if (!chicken) break;
      // The low two bits give breeds 0-3, and the remainder below gives age stages 0-2.
      const auto breed = static_cast<ENiwatoriType>(Random::arc4random() & 3);
      chicken->setType(breed);
      chicken->setAge(static_cast<ENiwatoriAge>(Random::arc4random() % 3));
      const time64 hatched = Clock::now();
      // Time of the second stage; the third is counted from it, not from hatched.
      const time64 grown = hatched + ParameterNiwatoriData::getAgeThreshold(breed, ENiwatoriAge_40);
      chicken->setAgeThreshold(ENiwatoriAge_20, hatched);
      chicken->setAgeThreshold(ENiwatoriAge_40, grown);
      chicken->setAgeThreshold(ENiwatoriAge_60,
                               grown + ParameterNiwatoriData::getAgeThreshold(breed, ENiwatoriAge_60));
    }
  }
}

void DebugDataEdit::fillFarmEggs() {
  for (const auto& floor : SaveData::getInstance()->getYokeijo()) {
    while (!floor->getNiwatoriEgg().empty()) floor->delNiwatoriEgg(floor->getNiwatoriEgg().back().get());
    for (int e = 0; e < kFloorEggs; ++e) {
      // The floor was emptied above, so all 15 adds fit under the cap.
      SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg();
      if (!egg) break;
      egg->setTamago(static_cast<EItemTamago>(Random::arc4random() & 7));
      egg->setAngle(static_cast<float>(Random::arc4random() % kDegrees));
      egg->setWigth(static_cast<float>(Random::arc4random() % kEggXRange + kEggXMin));
    }
  }
}

void DebugDataEdit::resetFarm() {
  deleteFloors();
  if (SaveDataYokeijo* floor = SaveData::getInstance()->addYoKeijo()) floor->init();
}

void DebugDataEdit::clearSaltEffects() {
  SaveData* save = SaveData::getInstance();
  // The pot and the eggs have separate effect enums, so each needs its own loop bound.
  for (int effect = 0; effect < EItemSioEffectPot_Max; ++effect)
    save->getBoilPot()->setSaltEffect(static_cast<EItemSioEffectPot>(effect), false);
  for (const auto& egg : save->getBoilEgg())
    for (int effect = 0; effect < EItemSioEffectEgg_Max; ++effect)
      egg->setSaltEffect(static_cast<EItemSioEffectEgg>(effect), false);
}

void DebugDataEdit::clearQuests() {
  SaveDataQuest* quests = SaveData::getInstance()->getQuest();
  for (int q = 0; q < EQuest_Max; ++q) {
    const auto quest = static_cast<EQuest>(q);
    if (quest == EQuest_Tuto) continue;
    quests->setQuest(quest, false);
    quests->setQuestAppear(quest, false);
    quests->setQuestUpdate(quest, false);
  }
}

void DebugDataEdit::nearlyNextPot() {
  SaveData* save = SaveData::getInstance();
  const int pot = save->getBoilPot()->getPot();
  if (pot < EItem_Pot_00 || pot >= EItem_Pot_Max) return;
  const int start = ParameterPotData::getStartMubboIndex(static_cast<EItemPot>(pot));
  // Inclusive end, one short of the full count: if start were 14 and the count 11, last would be
  // 23, and 14-23 makes ten characters.
  const int last = start + ParameterPotData::getNextPotNum(static_cast<EItemPot>(pot)) - 2;
  // Tests both sets because the edit below writes to both; the casts keep a negative last from
  // turning into a huge unsigned number.
  if (last >= static_cast<int>(save->getMubbo().size()) ||
      last >= static_cast<int>(save->getMubboUra().size()))
    return;
  forEveryMubbo([start, last](int index, SaveDataMubbo* mubbo) {
    // Counts inside the range become 1 even if they were higher; those outside stay as they are.
    if (index >= start && index <= last) mubbo->setHoldrNum(1);
  });
}
