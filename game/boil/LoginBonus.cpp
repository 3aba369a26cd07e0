/*
 * Decides when the daily bonus is offered, which slot wins and what it pays, holding nothing
 * itself but constant tables. A server reply goes through parseServerDate into onServerDate, which
 * compares the number with the stored day and clears or keeps the "taken" flag. An opening then
 * gets its wheel from getRoulette and its slot from drawSlot, and addPrize pays the prize and sets
 * the flag again. The server's date opens the bonus, while Clock::now picks the wheel.
 */
#include "game/boil/LoginBonus.h"

#include "game/data/DebugSaveData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/util/Random.h"

namespace {

constexpr int kDateDigits = 8;
constexpr int kFirstYear = 1970;
constexpr time64 kJapanOffset = 9 * 3600;
constexpr time64 kDay = 86400;

// The rates of each wheel add up to 1, so a draw below 1 lands inside the wheel. Row order is slot
// order and thereby fixes the stopping angle, so a moved row must also move on the wheel's
// picture.
const LoginBonus::Wheel kWheels[ERoulette_Max] = {
    {{
        {"あら塩（並）", EPrize_Sio_Ara, 0.18f, false},
        {"お知らせの塩（並）", EPrize_Sio_Info, 0.22f, false},
        {"くさらずの塩（並）", EPrize_Sio_NotRot, 0.16f, false},
        {"黄金の塩（並）", EPrize_Sio_Gold, 0.12f, false},
        {"くさった塩（並）", EPrize_Sio_Rot, 0.04f, false},
        {"ふっかつの塩（並）", EPrize_Sio_Revi, 0.13f, false},
        {"あら塩ギフトセット", EPrize_Sio_Set, 0.0f, true},
        {"札束1", EPrize_Bill_1, 0.15f, false},
    }},
    {{
        {"ごはん", EPrize_Food_Type2, 0.22f, false},
        {"てんどん", EPrize_Food_Type3, 0.20f, false},
        {"ごはん", EPrize_Food_Type2, 0.22f, false},
        {"てんどん", EPrize_Food_Type3, 0.12f, false},
        {"ぜ～たくケーキ", EPrize_Food_Type6, 0.03f, false},
        {"えさギフトセット", EPrize_Food_Set, 0.0f, true},
        {"カラむき爆弾×10", EPrize_Bomb_10, 0.06f, false},
        {"札束1", EPrize_Bill_1, 0.15f, false},
    }},
    {{
        {"コイン500", EPrize_Coin_500, 0.20f, false},
        {"札束1", EPrize_Bill_1, 0.35f, false},
        {"コイン3000", EPrize_Coin_3000, 0.18f, false},
        {"札束10", EPrize_Bill_10, 0.10f, false},
        {"カラむき爆弾×10", EPrize_Bomb_10, 0.14f, false},
        {"札束100", EPrize_Bill_100, 0.0f, false},
        {"カラむき爆弾×30", EPrize_Bomb_30, 0.03f, false},
        {"札束100＆コイン3000", EPrize_Bill_100_Coin_3000, 0.0f, true},
    }},
};

// One of each salt (bits by EItemSio) and feed (bits by EYokeijoFood) it names, plus bombs, coins and bills.
struct Grant {
  unsigned salts;
  unsigned foods;
  int bombs;
  int coins;
  int bills;
};

constexpr unsigned bit(int i) {
  return 1u << i;
}

constexpr unsigned kSaltSet = bit(EItem_Sio_Ara) | bit(EItem_Sio_Info) | bit(EItem_Sio_NotRot) |
                              bit(EItem_Sio_Gold) | bit(EItem_Sio_Rot) | bit(EItem_Sio_Revi);
constexpr unsigned kFoodSet = bit(EYokeijoFood_Type2) | bit(EYokeijoFood_Type3) | bit(EYokeijoFood_Type4) |
                              bit(EYokeijoFood_Type5) | bit(EYokeijoFood_Type6);

// Indexed by EPrize, so the rows must keep the enum's order. Amounts in one row are paid together:
// the last gives 3000 coins and 100 bills.
const Grant kGrants[EPrize_Max] = {
    {bit(EItem_Sio_Ara), 0, 0, 0, 0},
    {bit(EItem_Sio_Info), 0, 0, 0, 0},
    {bit(EItem_Sio_NotRot), 0, 0, 0, 0},
    {bit(EItem_Sio_Gold), 0, 0, 0, 0},
    {bit(EItem_Sio_Rot), 0, 0, 0, 0},
    {bit(EItem_Sio_Revi), 0, 0, 0, 0},
    {kSaltSet, 0, 0, 0, 0},
    {0, bit(EYokeijoFood_Type2), 0, 0, 0},
    {0, bit(EYokeijoFood_Type3), 0, 0, 0},
    {0, bit(EYokeijoFood_Type4), 0, 0, 0},
    {0, bit(EYokeijoFood_Type5), 0, 0, 0},
    {0, bit(EYokeijoFood_Type6), 0, 0, 0},
    {0, kFoodSet, 0, 0, 0},
    {0, 0, 10, 0, 0},
    {0, 0, 30, 0, 0},
    {0, 0, 0, 500, 0},
    {0, 0, 0, 3000, 0},
    {0, 0, 0, 0, 1},
    {0, 0, 0, 0, 10},
    {0, 0, 0, 0, 100},
    {0, 0, 0, 3000, 100},
};

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month is checked before it indexes the table. Day 29 of February passes for the year 2000
// but not for 2100.
bool isValidDate(int year, int month, int day) {
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < kFirstYear || month < 1 || month > 12 || day < 1) return false;
  const int days = kMonthDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
  return day <= days;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Japan-time day number of an epoch time, rounding down also before 1970.
time64 japanDay(time64 t) {
  // Shifting first makes the day change at midnight in Japan. Division truncates towards zero, so
  // a negative remainder takes off one more: a shifted time of -1 gives 0 - 1 = -1 instead of
  // sharing day 0.
  const time64 shifted = t + kJapanOffset;
  return shifted / kDay - (shifted % kDay < 0 ? 1 : 0);
}

}  // namespace

long LoginBonus::parseServerDate(std::string_view body) {
  // The size test must come first, because it guarantees the ninth byte that the second test
  // reads.
  if (body.size() <= static_cast<size_t>(kDateDigits) || isDigit(body[kDateDigits])) return 0;
  long date = 0;
  for (int i = 0; i < kDateDigits; ++i) {
    if (!isDigit(body[i])) return 0;
    date = date * 10 + (body[i] - '0');
  }
  // Splits the number by decimal places: 20001301 gives year 2000, month 13 and day 1, and the
  // month makes the result 0.
  const int year = static_cast<int>(date / 10000);
  const int month = static_cast<int>(date / 100 % 100);
  const int day = static_cast<int>(date % 100);
  return isValidDate(year, month, day) ? date : 0;
}

void LoginBonus::onSceneStart() {
  SaveData* save = SaveData::getInstance();
  // The order matters: with no stored date the second line wins, so the bonus counts as taken even
  // with the debug switch on.
  if (DebugSaveData::getInstance()->getFlg(EDebugSaveData_Login)) save->setLoginBonus(false);
  if (save->getLoginDates() == 0) save->setLoginBonus(true);
  save->SaveDataDoIfFlag();
}

LoginBonus::DateAction LoginBonus::onServerDate(long date, bool tutorial) {
  SaveData* save = SaveData::getInstance();
  DateAction action;
  if (date == 0) {
    // The stored day stays as it is, so a bonus offered earlier but not yet taken can still show
    // its button without a date.
    action.showButton = !tutorial && !save->getLoginBonus();
    save->clrDaily();
    return action;
  }
  save->setLoginBonusPop(false);
  const long stored = save->getLoginDates();
  action.requestMessages = true;
  if (stored == 0) {
    save->setLoginBonus(true);
    save->setLoginDates(date);
  } else if (date > stored) {
    // During the tutorial neither the day nor the flag is touched, so the same date still counts
    // as new at the first scene start afterwards.
    if (!tutorial) {
      save->setLoginDates(date);
      save->setLoginBonus(false);
      action.showButton = true;
    }
  } else {
    action.showButton = !tutorial && !save->getLoginBonus();
    action.requestMessages = !save->chkDaily();
  }
  save->SaveDataDoIfFlag();
  return action;
}

bool LoginBonus::onButtonDate(long date) {
  if (date == 0) return false;
  SaveData* save = SaveData::getInstance();
  // The taken flag is left alone here. An equal or earlier date is not stored but still returns
  // true, since only its arrival matters.
  if (date > save->getLoginDates()) save->setLoginDates(date);
  save->SaveDataDoIfFlag();
  return true;
}

ERoulette LoginBonus::getRoulette() {
  SaveData* save = SaveData::getInstance();
  const time64 now = Clock::now();
  const time64 first = save->getFirstLoginDate();
  if (first == 0) {
    save->setFirstLoginDate(now);
    save->SaveDataDoIfFlag();
    return ERoulette_0;
  }
  // Day differences 0, 1, 2, 3 give wheels 0, 1, 2, 0. A clock set back one day gives -1, whose
  // remainder -1 becomes wheel 2.
  const time64 index = (japanDay(now) - japanDay(first)) % ERoulette_Max;
  return static_cast<ERoulette>(index < 0 ? index + ERoulette_Max : index);
}

const LoginBonus::Wheel& LoginBonus::getWheel(ERoulette roulette) {
  return kWheels[roulette >= 0 && roulette < ERoulette_Max ? roulette : ERoulette_0];
}

int LoginBonus::drawSlot(ERoulette roulette) {
  return pickSlot(getWheel(roulette), Random::uniform());
}

int LoginBonus::pickSlot(const Wheel& wheel, float r) {
  // Each losing slot takes its rate off r. On wheel 0 a draw of 0.5 drops to 0.32 after slot 0 and
  // 0.10 after slot 1, which is below 0.16, so slot 2 wins.
  int last = 0;
  for (int j = 0; j < kSlots; ++j) {
    const float rate = wheel[j].rate;
    if (rate <= 0.0f) continue;
    if (r < rate) return j;
    r -= rate;
    last = j;
  }
  return last;
}

float LoginBonus::getTargetAngle(int slot) {
  // Eight slots of 45 degrees fill the circle, running backwards from 355 for slot 0 to 40 for
  // slot 7.
  const float angle = 355.0f - 45.0f * static_cast<float>(slot);
  return angle < 0.0f ? angle + 360.0f : angle;
}

void LoginBonus::addPrize(EPrize prize) {
  SaveData* save = SaveData::getInstance();
  if (prize >= 0 && prize < EPrize_Max) {
    const Grant& grant = kGrants[prize];
    for (int i = 0; i < EItem_Sio_Max; ++i) {
      if (grant.salts & bit(i)) save->addSaltNum(static_cast<EItemSio>(i), 1);
    }
    for (int i = 0; i < EYokeijoFood_Max; ++i) {
      if (grant.foods & bit(i)) save->addFoodNum(static_cast<EYokeijoFood>(i), 1);
    }
    if (grant.bombs > 0) {
      if (!Quest::isRelease(EQuest_Bomb)) Quest::setIsGetNewQuest(EQuest_Bomb);
      save->addKaramukiNum(grant.bombs);
    }
    if (grant.coins > 0) save->addCoin(grant.coins);
    if (grant.bills > 0) save->addMoney(grant.bills);
  }
  // Stands outside the range check, so the day's bonus is used up even when nothing was granted.
  save->setLoginBonus(true);
  save->SaveDataDoIfFlag();
}
