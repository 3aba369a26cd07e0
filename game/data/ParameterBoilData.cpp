/*
 * Answers boil times and hatch weights from constant tables, and adjusts the weights to what the
 * player already holds. A weight lookup picks the row by pot and egg kind, checks the place
 * against its length and passes it to getMubboDropPerChange. That method maps the place to a
 * character number and reads rarity from ParameterMubboData and the held count from SaveData. The
 * result can therefore change between calls as the save changes, while the times and bad rates are
 * fixed.
 */
#include "game/data/ParameterBoilData.h"

#include <vector>

#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"

namespace {

// Times are in seconds, and each row's overTime is larger than its justTime: twice as large in the
// first three and last two rows, one and a half times in the middle three.
struct EggRow {
  int justTime;
  int overTime;
  float badPer;
};

// Indexed by EItemTamago, so the rows must follow the enum's order. A kind added to the enum
// without a row here would be zero-filled and count as done after 0 seconds.
const EggRow kEggs[EItem_Tamago_Max] = {
    {900, 1800, 1.0f / 810000.0f},     {1800, 3600, 1.0f / 810000.0f},    {3600, 7200, 1.0f / 1080000.0f},
    {10800, 16200, 1.0f / 2592000.0f}, {21600, 32400, 1.0f / 5184000.0f}, {32400, 48600, 1.0f / 7776000.0f},
    {300, 600, 1.0f / 180000.0f},      {300, 600, 1.0f / 180000.0f},
};

// One block of rows per pot, one row per egg kind, one weight per place; pots 6-9 share the last block.
constexpr int kBlocks = 7;
// Rows differ in length by pot: 12 weights for pots 2 and 5, 18 for pot 3 and 14 for the others.
// The values are relative weights, not percentages: the first row of pot 0 adds up to 100, but the
// last row of pot 2 to only 82. A caller drawing a place should use the actual sum.
const std::vector<float> kDropPer[kBlocks][EItem_Tamago_Max] = {
    {
        // pot 0
        {24.0f, 23.0f, 23.0f, 6.0f, 5.0f, 4.0f, 4.0f, 3.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {22.0f, 22.0f, 21.0f, 6.5f, 5.0f, 4.5f, 4.5f, 3.5f, 2.5f, 2.5f, 1.5f, 1.5f, 1.5f, 1.5f},
        {17.0f, 17.0f, 17.0f, 8.0f, 7.0f, 6.0f, 6.0f, 5.0f, 4.0f, 4.0f, 3.0f, 2.0f, 2.0f, 2.0f},
        {13.0f, 13.0f, 12.0f, 9.0f, 8.0f, 7.0f, 7.0f, 6.0f, 5.0f, 5.0f, 4.0f, 3.0f, 4.0f, 4.0f},
        {8.0f, 8.0f, 9.0f, 10.0f, 9.0f, 8.0f, 8.0f, 7.0f, 6.0f, 6.0f, 5.0f, 4.0f, 6.0f, 6.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
    },
    {
        // pot 1
        {27.0f, 27.0f, 27.0f, 5.0f, 4.0f, 3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f},
        {25.0f, 25.0f, 25.0f, 6.0f, 5.0f, 4.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f},
        {23.5f, 23.0f, 23.0f, 6.5f, 5.5f, 4.5f, 2.5f, 2.5f, 2.5f, 1.5f, 1.5f, 1.5f, 1.0f, 1.0f},
        {13.0f, 13.0f, 13.0f, 10.0f, 10.0f, 10.0f, 7.0f, 6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 2.0f, 2.0f},
        {8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 8.0f, 7.0f, 7.0f, 3.0f, 3.0f},
        {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 10.0f, 12.0f, 12.0f, 6.0f, 6.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
    },
    {
        // pot 2
        {29.0f, 29.0f, 28.0f, 4.0f, 3.0f, 2.0f, 1.0f, 1.0f, 0.75f, 0.75f, 0.25f, 0.25f},
        {28.0f, 27.0f, 26.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.25f, 1.0f, 0.75f, 0.5f, 0.5f},
        {24.0f, 25.0f, 25.0f, 6.0f, 5.0f, 4.0f, 2.5f, 2.0f, 1.25f, 1.25f, 1.0f, 1.0f},
        {16.0f, 16.0f, 17.0f, 10.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.0f, 4.0f, 1.5f, 1.5f},
        {11.0f, 11.0f, 11.0f, 11.0f, 9.0f, 9.0f, 7.0f, 7.0f, 6.0f, 6.0f, 3.0f, 3.0f},
        {5.0f, 5.0f, 7.0f, 7.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 10.0f, 4.5f, 4.5f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f},
    },
    {
        // pot 3
        {20.7f, 20.0f, 19.0f, 18.0f, 16.15f, 1.0f, 1.0f, 1.0f, 0.8f, 0.5f, 0.3f, 0.2f, 0.25f, 0.25f, 0.25f,
         0.2f, 0.2f, 0.2f},
        {18.25f, 18.0f, 17.0f, 16.0f, 16.0f, 4.0f, 3.0f, 2.0f, 1.0f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
         0.5f, 0.5f, 0.5f},
        {16.0f, 15.5f, 15.0f, 14.0f, 13.0f, 7.5f, 5.0f, 3.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
         1.0f, 1.0f},
        {14.0f, 12.0f, 11.0f, 10.0f, 10.0f, 10.0f, 8.0f, 5.0f, 4.0f, 4.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
         1.5f, 1.5f},
        {9.0f, 8.0f, 7.0f, 7.0f, 6.0f, 10.0f, 9.0f, 8.0f, 7.0f, 5.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f,
         3.0f, 3.0f},
        {1.0f, 1.0f, 2.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 4.0f,
         4.0f, 4.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f, 1.0f, 1.0f,
         1.0f, 1.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f, 1.0f, 1.0f,
         1.0f, 1.0f},
    },
    {
        // pot 4
        {32.3f, 31.3f, 31.3f, 1.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.4f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f},
        {31.95f, 30.7f, 30.7f, 2.0f, 1.5f, 0.75f, 0.5f, 0.5f, 0.4f, 0.25f, 0.2f, 0.15f, 0.2f, 0.2f},
        {30.5f, 30.5f, 30.3f, 3.0f, 2.0f, 1.0f, 0.5f, 0.5f, 0.4f, 0.3f, 0.2f, 0.2f, 0.3f, 0.3f},
        {26.0f, 26.0f, 26.0f, 6.0f, 5.0f, 4.0f, 2.0f, 1.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
        {21.0f, 21.0f, 20.0f, 7.0f, 6.0f, 5.0f, 4.0f, 4.0f, 3.0f, 3.0f, 1.5f, 1.5f, 1.5f, 1.5f},
        {14.0f, 14.0f, 13.0f, 9.0f, 8.0f, 7.0f, 6.0f, 6.0f, 6.0f, 6.0f, 3.0f, 3.0f, 2.5f, 2.5f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
    },
    {
        // pot 5
        {29.15f, 28.0f, 27.0f, 6.0f, 5.0f, 4.0f, 0.2f, 0.2f, 0.15f, 0.15f, 0.1f, 0.05f},
        {27.05f, 26.0f, 24.7f, 8.0f, 7.0f, 6.0f, 0.3f, 0.3f, 0.2f, 0.2f, 0.15f, 0.1f},
        {25.45f, 23.4f, 22.4f, 10.0f, 9.0f, 8.0f, 0.4f, 0.4f, 0.3f, 0.3f, 0.2f, 0.15f},
        {18.2f, 17.0f, 17.0f, 16.0f, 15.0f, 14.0f, 0.6f, 0.6f, 0.5f, 0.5f, 0.4f, 0.2f},
        {12.6f, 14.6f, 15.0f, 16.0f, 16.0f, 17.0f, 2.0f, 2.0f, 1.5f, 1.5f, 1.2f, 0.6f},
        {11.0f, 13.0f, 14.0f, 15.0f, 15.0f, 16.0f, 4.0f, 4.0f, 2.5f, 2.5f, 1.8f, 1.2f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f},
    },
    {
        // pot 6-9
        {24.0f, 23.0f, 23.0f, 6.0f, 5.0f, 4.0f, 4.0f, 3.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {22.0f, 21.0f, 22.0f, 6.5f, 5.0f, 4.5f, 4.5f, 3.5f, 2.5f, 2.5f, 1.5f, 1.5f, 1.5f, 1.5f},
        {17.0f, 17.0f, 17.0f, 8.0f, 7.0f, 6.0f, 6.0f, 5.0f, 4.0f, 4.0f, 3.0f, 2.0f, 2.0f, 2.0f},
        {13.0f, 13.0f, 12.0f, 9.0f, 8.0f, 7.0f, 7.0f, 6.0f, 5.0f, 5.0f, 4.0f, 3.0f, 4.0f, 4.0f},
        {10.0f, 9.0f, 9.0f, 8.0f, 8.0f, 8.0f, 8.0f, 7.0f, 6.0f, 6.0f, 5.0f, 4.0f, 6.0f, 6.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
        {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f, 9.0f, 9.0f},
    },
};

bool validEgg(EItemTamago egg) {
  return egg >= 0 && egg < EItem_Tamago_Max;
}
bool validPot(EItemPot pot) {
  return pot >= 0 && pot < EItem_Pot_Max;
}

// Gives null for a pot or kind out of range, which the callers turn into 0. The pointer refers to
// the constant table and must not be freed.
const std::vector<float>* dropRow(EItemPot pot, EItemTamago egg) {
  if (!validPot(pot) || !validEgg(egg)) return nullptr;
  // Pot 3 reads block 3, while pot 8 is held down to block 6, the last one.
  return &kDropPer[pot < kBlocks ? pot : kBlocks - 1][egg];
}

// A number outside the save's list or an entry that is null counts as not held, so the weight
// calculation also works with a list shorter than the character set.
int heldCount(int mubbo) {
  const auto& list = SaveData::getInstance()->getMubbo();
  if (mubbo < 0 || static_cast<size_t>(mubbo) >= list.size() || !list[mubbo]) return 0;
  return list[mubbo]->getHoldrNum();
}

}  // namespace

int ParameterBoilData::getJustTime(EItemTamago egg) {
  return validEgg(egg) ? kEggs[egg].justTime : 0;
}

int ParameterBoilData::getOverTime(EItemTamago egg) {
  return validEgg(egg) ? kEggs[egg].overTime : 0;
}

float ParameterBoilData::getBadPer(EItemTamago egg) {
  return validEgg(egg) ? kEggs[egg].badPer : 0.0f;
}

int ParameterBoilData::getMubboDropRowSize(EItemPot pot, EItemTamago egg) {
  const std::vector<float>* row = dropRow(pot, egg);
  return row ? static_cast<int>(row->size()) : 0;
}

float ParameterBoilData::getMubboDropPer(EItemPot pot, EItemTamago egg, int place) {
  const std::vector<float>* row = dropRow(pot, egg);
  // Checks the row's own length; getMubboDropPerChange checks only against the pot's character
  // count.
  if (!row || place < 0 || place >= static_cast<int>(row->size())) return 0.0f;
  return getMubboDropPerChange(row->data(), pot, place);
}

// The array must have at least as many entries as getPotMubboMaxNum gives for the pot, because the
// averaging loop reads that many whatever place is asked for. For a fixed save, levelling moves
// weight among the held places but keeps their total, so the pot's overall sum stays the same.
float ParameterBoilData::getMubboDropPerChange(const float* weights, EItemPot pot, int place) {
  if (!weights || !validPot(pot)) return 0.0f;
  const int start = ParameterPotData::getStartMubboIndex(pot);
  const int count = ParameterPotData::getPotMubboMaxNum(pot);
  if (place < 0 || place >= count) return 0.0f;
  // A place counts from 0 within its pot, while rarity and held count go by the overall character
  // number. The pot's characters are consecutive: if start is 14, place 2 is character 16.
  const int c = start + place;
  // Rarity 3 and characters not held keep their table weight, so holding others neither helps nor
  // hurts their chance.
  if (ParameterMubboData::getRare(static_cast<EItemMubbo>(c)) == 3 || heldCount(c) <= 0)
    return weights[place];
  float sum = 0.0f;
  int n = 0;
  for (int j = 0; j < count; ++j) {
    const int cj = start + j;
    // Must stay the same test as the one above. If they differed, n could be 0 and the division
    // below would not give a usable weight.
    if (ParameterMubboData::getRare(static_cast<EItemMubbo>(cj)) == 3 || heldCount(cj) <= 0) continue;
    // Each held place counts once, however many of the character are held. With weights 24, 23 and
    // 23 and only the first two places held, the sum is 47 and both get 23.5; the third keeps 23.
    sum += weights[j];
    ++n;
  }
  return sum / static_cast<float>(n);  // n >= 1: character c itself counts
}
