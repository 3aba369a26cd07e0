/*
 * Banks offer-wall points as pending bills first and moves them into the player's money in a
 * separate step, so points above the cap wait instead of being lost.
 */
#include "game/rules/OfferWallCredit.h"

#include <algorithm>

#include "game/data/SaveData.h"
#include "game/platform/TapjoyIF.h"

void OfferWallCredit::install() {
  PlatformIF::TapjoyIF::setPointsCredit(&OfferWallCredit::credit);
}

void OfferWallCredit::credit(int points) {
  if (points <= 0) return;
  SaveData* save = SaveData::getInstance();
  save->addTapjoyMoney(points);
  save->SaveDataDoIfFlag();
}

int OfferWallCredit::creditPending() {
  SaveData* save = SaveData::getInstance();
  const int pending = save->getTapjoyMoney();
  // With 50 pending and room for 20, 20 move and 30 stay; money already above the cap gives 0, not
  // a negative credit.
  const int credited = std::max(0, std::min(pending, SaveData::kMoneyMax - save->getMoney()));
  if (credited == 0) return 0;
  save->addMoney(credited);
  save->setTapjoyMoney(pending - credited);
  save->SaveDataDoIfFlag();
  return credited;
}
