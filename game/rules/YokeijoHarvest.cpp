/*
 * Moves one egg from a farm floor into the stock or pays coins for it, counting a harvest either
 * way.
 */
#include "game/rules/YokeijoHarvest.h"

#include <algorithm>

#include "game/data/SaveData.h"

namespace {
constexpr int kCoinsByKind[EItem_Tamago_Max] = {5, 10, 15, 20, 25, 30, 300, 300};
}  // namespace

bool YokeijoHarvest::collect(SaveDataYokeijo& floor, SaveDataNiwatoriEgg* egg) {
  const auto& eggs = floor.getNiwatoriEgg();
  // Compares addresses without reading the egg, so null or an egg already collected is turned away
  // here.
  if (std::none_of(eggs.begin(), eggs.end(), [egg](const auto& e) { return e.get() == egg; })) return false;
  SaveData* save = SaveData::getInstance();
  // The kind must be read before delNiwatoriEgg destroys the record.
  const EItemTamago kind = static_cast<EItemTamago>(egg->getTamago());
  const bool full = save->getEggNum(kind) >= SaveData::kStockMax;
  if (full) {
    save->addCoin(coinsFor(kind));
  } else {
    save->addEggNum(kind, 1);
  }
  floor.delNiwatoriEgg(egg);
  save->addHarvestNumber(1);
  return full;
}

int YokeijoHarvest::coinsFor(int kind) {
  return kind >= 0 && kind < EItem_Tamago_Max ? kCoinsByKind[kind] : 0;
}
