#include "game/rules/OfferWallCredit.h"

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
