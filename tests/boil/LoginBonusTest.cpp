/*
 * Checks the login bonus rules from the server's reply to the prize in the save. A reply is parsed
 * to a yyyymmdd number, with 0 for no valid date, and that number is applied to the stored login
 * state to decide whether the bonus opens. The wheel on offer depends instead on the fixture's
 * clock `now` and the stored first login time. Checks made through restart() read the save after a
 * reload, so they prove that a value was written and not just held in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/boil/LoginBonus.h"
#include "game/data/Quest.h"
#include "game/util/Random.h"
#include "tests/master/SaveFixture.h"

namespace {

constexpr time64 kDay = 86400;
// Midnight in Japan of the fixture's day (2027-01-15 00:00 JST).
constexpr time64 kJapanMidnight = 1799938800;
// The only message stands under Friday, the weekday of the fixture's day in Japan.
const char* const kDailyText =
    "Sunday\nEnd\nMonday\nEnd\nTuesday\nEnd\nWednesday\nEnd\nThursday\nEnd\nFriday\nMessage\nhello\nMessageEn"
    "d\nEnd\n";

}  // namespace

class LoginBonusTest : public SaveFixture {
 protected:
  void TearDown() override {
    // The hook is shared by the whole program, so it's cleared here even when a test stops early;
    // otherwise later tests would draw the fixed number.
    Random::setLrand48ForTest(nullptr);
    SaveFixture::TearDown();
  }
};

// A date is exactly eight ASCII digits at the very start, followed by at least one byte that is
// not a digit. "20250101" alone gives 0, as does a ninth digit. The digits must then form a real
// day: 2000 is a leap year because 400 divides it, 2100 is not. 19691231 is refused although it is
// a real day.
TEST(LoginBonusDate, AcceptsOnlyAnEightDigitCalendarDate) {
  struct Case {
    const char* body;
    long date;
  };
  const Case cases[] = {
      {"20250101\n", 20250101},
      {"20261231\r\n<html>ignored</html>", 20261231},
      {"20240229 ", 20240229},  // leap day
      {"20000229\n", 20000229},
      {"21000229\n", 0},  // not a leap year
      {"20250229\n", 0},
      {"20250230\n", 0},
      {"20250431\n", 0},
      {"20251301\n", 0},
      {"20250001\n", 0},
      {"20250100\n", 0},
      {"00000000\n", 0},
      {"19691231\n", 0},
      {"20250101", 0},      // no byte after the date
      {"2025010\n", 0},     // 7 digits
      {"2025010\n\n", 0},   // 7 digits, long enough
      {"202501011\n", 0},   // 9 digits
      {"2025-01-01\n", 0},  // separators
      {" 20250101\n", 0},
      {"+2025010\n", 0},
      {"２０２５０１０１\n", 0},  // full-width digits
      {"<!DOCTYPE html><html><body>Login required</body></html>", 0},
      {"<html>\n<head><title>502 Bad Gateway</title></head>\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LoginBonus::parseServerDate(c.body), c.date) << c.body;
  // The explicit length keeps the zero byte inside the string; built from the pointer alone, it
  // would end after seven digits. The zero byte stands where the eighth digit belongs.
  const std::string withZero("2025010\0\n", 9);
  EXPECT_EQ(LoginBonus::parseServerDate(withZero), 0);
}

// A server reply applied to a stored login state: what the scene is told and what is stored.
TEST_F(LoginBonusTest, ServerRepliesOpenTheBonusOnlyOnALaterDay) {
  struct Case {
    const char* what;
    long stored;
    bool taken;
    bool tutorial;
    bool messagesLoaded;
    const char* reply;
    long storedAfter;
    bool takenAfter;
    bool showButton;
    bool requestMessages;
  };
  // A later date is stored and clears the taken flag: 20250101 then 20250102 opens the bonus. The
  // first date ever is stored without opening it, and an equal or earlier date changes neither
  // value. During the tutorial nothing is stored and the button stays hidden, so the new day still
  // counts afterwards. Without a date, a bonus that was open stays open. Messages are requested
  // when the stored date moves or none are loaded, but not for the replies without a date.
  const Case cases[] = {
      {"first date ever", 0, true, false, false, "20250101\n", 20250101, true, false, true},
      {"next day", 20250101, true, false, true, "20250102\n", 20250102, false, true, true},
      {"year change", 20251231, true, false, true, "20260101\n", 20260101, false, true, true},
      {"month change", 20250131, true, false, false, "20250201\n", 20250201, false, true, true},
      {"same day, taken", 20250101, true, false, true, "20250101\n", 20250101, true, false, false},
      {"same day, no messages yet", 20250101, true, false, false, "20250101\n", 20250101, true, false, true},
      {"same day, not taken", 20250101, false, false, true, "20250101\n", 20250101, false, true, false},
      {"rollback after taking", 20250102, true, false, true, "20250101\n", 20250102, true, false, false},
      {"rollback over a year", 20260101, true, false, false, "20251231\n", 20260101, true, false, true},
      {"new day in the tutorial", 20250101, true, true, false, "20250102\n", 20250101, true, false, true},
      {"same day in the tutorial", 20250101, false, true, true, "20250101\n", 20250101, false, false, false},
      {"error page, taken", 20250101, true, false, true, "<html>404</html>\n", 20250101, true, false, false},
      {"error page, not taken", 20250101, false, false, true, "<html>404</html>\n", 20250101, false, true,
       false},
      {"impossible date", 20250101, true, false, true, "20250230\n", 20250101, true, false, false},
      {"no reply in the tutorial", 20250101, false, true, true, "", 20250101, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData* s = save();
    s->setLoginDates(c.stored);
    s->setLoginBonus(c.taken);
    // Starts as true so that a change is visible: every valid date clears it, even in the
    // tutorial, and a reply without a date leaves it set.
    s->setLoginBonusPop(true);
    s->clrDaily();
    if (c.messagesLoaded) s->downloadSetDaily(kDailyText);
    // Writes the prepared state first, so the isDirty() check below tells whether onServerDate()
    // saved its own changes.
    s->SaveDataDoIfFlag();

    const long date = LoginBonus::parseServerDate(c.reply);
    const LoginBonus::DateAction action = LoginBonus::onServerDate(date, c.tutorial);
    EXPECT_EQ(action.showButton, c.showButton);
    EXPECT_EQ(action.requestMessages, c.requestMessages);
    EXPECT_FALSE(s->isDirty());
    if (date == 0) {
      EXPECT_FALSE(s->chkDaily()) << "messages kept without a server date";
    }

    SaveData* reloaded = restart();
    EXPECT_EQ(reloaded->getLoginDates(), c.storedAfter);
    EXPECT_EQ(reloaded->getLoginBonus(), c.takenAfter);
    EXPECT_EQ(reloaded->getLoginBonusPop(), date == 0);
  }
}

TEST_F(LoginBonusTest, FirstStartGivesNoBonusUntilTheNextServerDay) {
  // With no date stored yet, the scene start marks the bonus as taken. That is why the offline
  // call, with date 0, shows no button, and why 20250101 is merely stored and 20250102 is the
  // first day to open it.
  LoginBonus::onSceneStart();
  EXPECT_TRUE(restart()->getLoginBonus());
  // Offline on the first day: still no button.
  EXPECT_FALSE(LoginBonus::onServerDate(0, false).showButton);
  EXPECT_FALSE(LoginBonus::onServerDate(20250101, false).showButton);
  LoginBonus::onSceneStart();
  EXPECT_FALSE(LoginBonus::onServerDate(20250101, false).showButton);
  EXPECT_TRUE(LoginBonus::onServerDate(20250102, false).showButton);

  // Adding a prize marks the bonus as taken, so neither the same date nor a missing one brings the
  // button back.
  LoginBonus::addPrize(EPrize_Bill_1);
  LoginBonus::onSceneStart();
  EXPECT_FALSE(LoginBonus::onServerDate(20250102, false).showButton);
  EXPECT_FALSE(LoginBonus::onServerDate(0, false).showButton);

  // With this debug flag the scene start clears the taken flag, so the same server date shows the
  // button again.
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_Login, true);
  LoginBonus::onSceneStart();
  EXPECT_FALSE(restart()->getLoginBonus());
  EXPECT_TRUE(LoginBonus::onServerDate(20250102, false).showButton);
}

// The result tells whether there was a date, not whether it was stored: 20250101 returns true
// while the later 20250105 stays in the save.
TEST_F(LoginBonusTest, ButtonRequestStoresOnlyALaterDate) {
  save()->setLoginDates(20250105);
  EXPECT_FALSE(LoginBonus::onButtonDate(LoginBonus::parseServerDate("<html>")));
  EXPECT_TRUE(LoginBonus::onButtonDate(20250101));
  EXPECT_EQ(save()->getLoginDates(), 20250105);
  EXPECT_TRUE(LoginBonus::onButtonDate(20250106));
  EXPECT_EQ(restart()->getLoginDates(), 20250106);
}

// The wheel is the number of Japan calendar days since the first login, modulo 3. One minute
// across midnight counts as a day, while 8:00 to 10:00 in Japan, which spans midnight UTC, does
// not. A year gives 365 mod 3 = 2. A clock set back must wrap upwards, which C++ % does not do for
// negative numbers: day -1 gives wheel 2, day -2 wheel 1 and day -3 wheel 0.
TEST_F(LoginBonusTest, WheelTurnsAtMidnightInJapan) {
  struct Case {
    const char* what;
    time64 first;
    time64 now;
    ERoulette wheel;
  };
  const Case cases[] = {
      {"23:59 then a minute later", kJapanMidnight - 60, kJapanMidnight, ERoulette_1},
      {"23:59 then 23:59:59", kJapanMidnight - 60, kJapanMidnight - 1, ERoulette_0},
      {"whole Japan day", kJapanMidnight, kJapanMidnight + kDay - 1, ERoulette_0},
      {"UTC midnight is no boundary", kJapanMidnight + 8 * 3600, kJapanMidnight + 10 * 3600, ERoulette_0},
      {"two days", kJapanMidnight, kJapanMidnight + 2 * kDay, ERoulette_2},
      {"three days", kJapanMidnight + 5, kJapanMidnight + 3 * kDay, ERoulette_0},
      {"a year", kJapanMidnight, kJapanMidnight + 365 * kDay + 10, ERoulette_2},
      {"clock a second before the first day", kJapanMidnight, kJapanMidnight - 1, ERoulette_2},
      {"clock two days back", kJapanMidnight, kJapanMidnight - 2 * kDay + 5, ERoulette_1},
      {"clock three days back", kJapanMidnight, kJapanMidnight - 3 * kDay, ERoulette_0},
  };
  for (const Case& c : cases) {
    save()->setFirstLoginDate(c.first);
    now = c.now;
    EXPECT_EQ(LoginBonus::getRoulette(), c.wheel) << c.what;
    // Asking for the wheel must leave a stored first login time alone, or the day count would
    // start over.
    EXPECT_EQ(save()->getFirstLoginDate(), c.first) << c.what;
  }
}

// A first login time of 0 means not set. The first getRoulette() call stores the current time
// itself, so one minute later, past midnight in Japan, the count is one day and wheel 1 comes up.
TEST_F(LoginBonusTest, FirstOpeningStoresTheTimeAndOffersWheelZero) {
  ASSERT_EQ(save()->getFirstLoginDate(), 0);
  now = kJapanMidnight - 60;
  EXPECT_EQ(LoginBonus::getRoulette(), ERoulette_0);
  EXPECT_EQ(restart()->getFirstLoginDate(), kJapanMidnight - 60);
  now = kJapanMidnight;
  EXPECT_EQ(LoginBonus::getRoulette(), ERoulette_1);
}

TEST(LoginBonusDraw, SlotEdges) {
  // The slots not set here keep rate 0, so slot 0 covers 0 up to 0.5, slot 1 is empty and slot 2
  // covers 0.5 up to 1.
  LoginBonus::Wheel halves{};
  halves[0].rate = 0.5f;
  halves[2].rate = 0.5f;
  struct Case {
    const LoginBonus::Wheel* wheel;
    float r;
    int slot;
  };
  const LoginBonus::Wheel& salts = LoginBonus::getWheel(ERoulette_0);
  const LoginBonus::Wheel& coins = LoginBonus::getWheel(ERoulette_2);
  // A slot includes its start and excludes its end, so the values sit right beside the edges:
  // 0.49999997f is the float just below 0.5 and 0.99999994f the one just below 1. A value of 1 or
  // more goes to the last slot that has a rate, which is slot 6 on the coin wheel because slot 7
  // has none.
  const Case cases[] = {
      {&halves, 0.0f, 0},
      {&halves, 0.49999997f, 0},
      {&halves, 0.5f, 2},  // lands exactly on the
                           // rate-0 slot's start
      {&halves, 0.99999994f, 2},
      {&halves, 1.0f, 2},  // past every slot
      {&halves, 7.0f, 2},
      {&salts, 0.17999999f, 0},
      {&salts, 0.18f, 1},
      {&salts, 0.99999994f, 7},
      {&salts, 1.0f, 7},
      {&coins, 0.99999994f, 6},  // never the gift slot after it
      {&coins, 1.0f, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(LoginBonus::pickSlot(*c.wheel, c.r), c.slot) << c.r;

  // Both angles fit 355 - 45 * slot, with eight slots sharing the circle: slot 7 gives 355 - 315 =
  // 40.
  EXPECT_EQ(LoginBonus::getTargetAngle(0), 355.0f);
  EXPECT_EQ(LoginBonus::getTargetAngle(7), 40.0f);
}

TEST_F(LoginBonusTest, SeededDrawsNeverWinARateZeroSlot) {
  // The largest number lrand48() can return, so this draw is at the top end of the range and must
  // still end on a valid slot.
  Random::setLrand48ForTest([] { return 2147483647L; });
  EXPECT_EQ(LoginBonus::drawSlot(ERoulette_1), 7);
  Random::setLrand48ForTest(nullptr);

  // A fixed seed repeats the same draws on every run, so the check that each slot with a rate wins
  // at least once can't fail by chance.
  srand48(20270115);
  for (int w = 0; w < ERoulette_Max; ++w) {
    const LoginBonus::Wheel& wheel = LoginBonus::getWheel(static_cast<ERoulette>(w));
    float total = 0.0f;
    for (const PrizeRateTable& slot : wheel) total += slot.rate;
    EXPECT_NEAR(total, 1.0f, 1e-5f) << "wheel " << w;

    int wins[LoginBonus::kSlots] = {};
    for (int i = 0; i < 20000; ++i) {
      const int slot = LoginBonus::drawSlot(static_cast<ERoulette>(w));
      // These stop the test before a slot out of range is used as an index into `wins`.
      ASSERT_GE(slot, 0);
      ASSERT_LT(slot, LoginBonus::kSlots);
      ++wins[slot];
    }
    for (int j = 0; j < LoginBonus::kSlots; ++j) {
      if (wheel[j].rate == 0.0f)
        EXPECT_EQ(wins[j], 0) << "wheel " << w << " slot " << j;
      else
        EXPECT_GT(wins[j], 0) << "wheel " << w << " slot " << j;
    }
  }
}

TEST_F(LoginBonusTest, PrizesAreCappedAndTakeTheBonus) {
  SaveData* s = save();
  // Each amount starts at its cap or closer to it than the prize adds, so a plain addition would
  // overshoot. Coins start 1000 below the cap, for example, and must end exactly on it.
  s->setCoin(SaveData::kCoinMax - 1000);
  s->setMoney(SaveData::kMoneyMax - 50);
  s->setKaramukiNum(SaveData::kKaramukiMax - 5);
  s->setSaltNum(EItem_Sio_Ara, SaveData::kStockMax);
  s->setFoodNum(EYokeijoFood_Type6, SaveData::kStockMax);
  s->setLoginBonus(false);

  // The first prize already marks the bonus as taken, yet the next three are still granted:
  // addPrize() does not look at the flag, so guarding against a second prize is up to the caller.
  LoginBonus::addPrize(EPrize_Bill_100_Coin_3000);
  LoginBonus::addPrize(EPrize_Bomb_30);
  LoginBonus::addPrize(EPrize_Sio_Set);
  LoginBonus::addPrize(EPrize_Food_Set);
  EXPECT_FALSE(s->isDirty());

  s = restart();
  EXPECT_EQ(s->getCoin(), SaveData::kCoinMax);
  EXPECT_EQ(s->getMoney(), SaveData::kMoneyMax);
  EXPECT_EQ(s->getKaramukiNum(), SaveData::kKaramukiMax);
  EXPECT_EQ(s->getSaltNum(EItem_Sio_Ara), SaveData::kStockMax);
  // The set adds to the kinds below their cap even when another kind in it is full, and kinds
  // outside the set stay at 0.
  EXPECT_EQ(s->getSaltNum(EItem_Sio_Revi), 1);
  EXPECT_EQ(s->getSaltNum(EItem_Sio_Ara_L), 0);
  EXPECT_EQ(s->getFoodNum(EYokeijoFood_Type6), SaveData::kStockMax);
  EXPECT_EQ(s->getFoodNum(EYokeijoFood_Type2), 1);
  EXPECT_EQ(s->getFoodNum(EYokeijoFood_Nomal), 0);
  EXPECT_TRUE(s->getLoginBonus());
}

TEST_F(LoginBonusTest, FirstBombsMarkTheBombQuestNew) {
  SaveData* s = save();
  ASSERT_FALSE(Quest::isRelease(EQuest_Bomb));
  // The quest is not released before this prize, so gaining the bombs marks it as newly appeared.
  LoginBonus::addPrize(EPrize_Bomb_10);
  EXPECT_TRUE(restart()->getQuest()->getQuestAppear(EQuest_Bomb));
  EXPECT_EQ(save()->getKaramukiNum(), 10);

  s = save();
  // Clears the mark by hand to show that more bombs don't set it again once the quest is released.
  // The bombs themselves still add up: 10 + 30 = 40.
  s->getQuest()->setQuestAppear(EQuest_Bomb, false);
  LoginBonus::addPrize(EPrize_Bomb_30);
  EXPECT_FALSE(s->getQuest()->getQuestAppear(EQuest_Bomb)) << "already released";
  EXPECT_EQ(s->getKaramukiNum(), 40);
}

TEST_F(LoginBonusTest, UnknownPrizeGrantsNothingButTakesTheBonus) {
  SaveData* s = save();
  const int coins = s->getCoin();
  s->setLoginBonus(false);
  // One id just past the end and one below the start. Neither adds coins or money, but the bonus
  // is used up all the same.
  LoginBonus::addPrize(static_cast<EPrize>(EPrize_Max));
  LoginBonus::addPrize(static_cast<EPrize>(-1));
  EXPECT_EQ(s->getCoin(), coins);
  EXPECT_EQ(s->getMoney(), 0);
  EXPECT_TRUE(restart()->getLoginBonus());
}
