/*
 * Fills a save store with values that mostly differ between neighbours, so a comparison after
 * saving and loading can tell a swapped entry from a correct one. Numbers grow with the index, and
 * flags follow different remainders. Containers are grown first and then filled by index. It
 * should run once on a new game, since the future entries are appended on each call.
 */
#pragma once

#include "game/data/SaveData.h"

// Gives every field of the store a value other than its new-game value and its load default.
inline void fillEveryField(SaveData* s) {
  s->setTwitterNum(1);
  s->setLINENum(2);
  s->setReviewNum(3);
  s->setCoin(1234567);
  s->setMoney(987);
  s->setTapjoyMoney(65);
  for (int i = 0; i < EYokeijoFood_Max; ++i) s->setFoodNum(EYokeijoFood(i), 10 + i);
  for (int i = 0; i < 8; ++i) s->setPot(EItemPot(i), i % 2 == 1);
  for (int i = 0; i < 6; ++i) s->setUraPot(EItemUraPot(i), i % 2 == 0);
  for (int i = 0; i < EItem_Tamago_Max; ++i) s->setEggNum(EItemTamago(i), 20 + i);
  for (int i = 0; i < EItem_Sio_Max; ++i) s->setSaltNum(EItemSio(i), 30 + i);
  s->setKaramukiNum(44);
  s->setBGMFlg(false);
  s->setSEFlg(false);
  s->setBGM(3);
  s->setYokeijoNotice(true);
  s->setMiniGameHiScore(54321);
  s->setMiniGameCunt(77);
  s->setMiniGameHeart(1);
  // 4102444800 is larger than 2147483647, so a time cut to 32 bits would come back changed.
  s->setMiniGameLastTime(4102444800);  // past 2038
  s->setFirstLoginDate(4102444801);
  s->setCumulativeTotalLoginDates(88);
  s->setLoginDates(20991231);
  s->setLoginBonus(true);
  s->setLoginBonusPop(true);
  s->setHarvestNumber(999);
  for (int i = 0; i < ETutorialYokeijo_Max; ++i) s->setTutorialYokeijo(ETutorialYokeijo(i), i != 2);
  s->setTutorialShop(ETutorialShop_Init, true);
  for (int i = 0; i < ETutorialBoil_Max; ++i) s->setTutorialBoil(ETutorialBoil(i), i != 1);
  s->setTutorialPot(ETutorialPot_Init, true);
  s->setTutorialEtc(ETutorialEtc_Init, true);
  for (int i = 0; i < ERead_Max; ++i) s->setFlg(EReadKind(i), i % 3 != 0);
  for (int w : {17, 2, 9}) s->setGalleryWall(EItemWall(w));
  for (int k : {5, 3}) s->setGallerySkin(EItemSkin(k));
  for (int i = 0; i < EItemMubbo_Max; ++i) {
    s->getMubbo()[i]->setHoldrNum(i + 1);
    s->getMubbo()[i]->setFlg(ESaveDataMubbo(i % 4), true);
    s->getMubboUra()[i]->setHoldrNum(500 + i);
    s->getMubboUra()[i]->setFlg(ESaveDataMubbo((i + 1) % 4), true);
  }
  SaveDataBoilPot* pot = s->getBoilPot();
  pot->setPot(EItem_Pot_04);
  pot->setSkinKind(EItemSkin(2));
  for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
    pot->setSaltEffect(EItemSioEffectPot(i), i != 1);
    pot->setInTimeSaltEffect(EItemSioEffectPot(i), 4102444900 + i);
  }
  pot->setPower(ESaveDataPower(5));
  // Ten eggs wrap both cycles: the last, n = 9, gets kind 1 and status 0.
  for (int n = 0; n < 10; ++n) {
    SaveDataBoilEgg* egg = s->addBoilEgg();
    egg->setKind(EItemTamago(n % 8));
    egg->setStatus(EEggState(n % 9));
    egg->setMubbo(EItemMubbo(100 + n));
    egg->setSaltEffect(EItemSioEffectEgg(n), true);
    egg->setInTime(4102445000 + n);
    egg->setNewTime(4102446000 + n);
  }
  // Adds floors until the store refuses, so the loop below fills the maximum number.
  while (s->addYoKeijo()) {
  }
  for (size_t f = 0; f < s->getYokeijo().size(); ++f) {
    SaveDataYokeijo* floor = s->getYokeijo()[f].get();
    floor->setFood(EYokeijoFood(f % 6));
    floor->setFoodTime(4102447000 + static_cast<time64>(f));
    while (floor->getNiwatori().size() < 5) floor->addNiwatori();
    for (int c = 0; c < 5; ++c) {
      SaveDataNiwatori* chicken = floor->getNiwatori()[c].get();
      chicken->setType(ENiwatoriType(c % 4));
      chicken->setAge(ENiwatoriAge(c % 3));
      // Ten values are set aside for each chicken: chicken 2 at age index 1 gets 4102448000 + 20 +
      // 1.
      for (int a = 0; a < ENiwatoriAge_Max; ++a)
        chicken->setAgeThreshold(ENiwatoriAge(a), 4102448000 + 10 * c + a);
    }
    // Eggs are added up to the limit first; the next loop indexes 15 of them, so the limit must be
    // at least that.
    while (floor->addNiwatoriEgg()) {
    }
    for (int e = 0; e < 15; ++e) {
      SaveDataNiwatoriEgg* egg = floor->getNiwatoriEgg()[e].get();
      egg->setTamago(EItemTamago(e % 8));
      egg->setAngle(-20.0f + e);
      egg->setWigth(100.0f + e);
    }
    for (int l = 0; l < 15; ++l) floor->getFuture().push_back({l % 5, 4102449000 + l, l % 8});
  }
  // The divisors 2, 3, 5 and 7 give the four flags different patterns: quest 6 has the first,
  // second and fourth set but not the third.
  for (int q = 0; q < EQuest_Max; ++q) {
    SaveDataQuest* quest = s->getQuest();
    quest->setQuest(EQuest(q), q % 2 == 0);
    quest->setQuestUpdate(EQuest(q), q % 3 == 0);
    quest->setQuestAppear(EQuest(q), q % 5 == 0);
    quest->setQuestServer(EQuest(q), q % 7 != 0);
  }
  s->getQuest()->setReview(true);
  s->getQuest()->setSns(true);
  for (int t = 0; t < ETheater_Max; ++t) {
    s->getTheater()->setTheater(ETheater(t), t % 2 == 1);
    s->getTheater()->setTheaterUpdate(ETheater(t), t % 3 == 1);
    s->getTheater()->setTheaterAppear(ETheater(t), t % 4 == 1);
  }
  // The characters <, & and > have a special meaning in XML and must come back unchanged.
  s->setAppVersion("2.3.4 <&>");
  s->setSoftBonusMissNum(-6);
  s->setIsGetNewMubbo(true);
  s->setIsGetNewUraMubbo(true);
  s->setIsAchieveQuest(true);
  s->setIsGetNewTheater(true);
  // The list is supplied before pages are marked. c.html stays unmarked, so both cases occur.
  s->downloadSetInfo({"news/b.html", "news/a.html", "news/c.html"});
  s->setInfo("news/b.html", true);
  s->setInfo("news/a.html", true);
  s->setExpansionFileName("main.2.obb");
}
