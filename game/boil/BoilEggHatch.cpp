/*
 * Picks the character an egg hatches by listing the characters of the pot in use with their
 * weights, narrowing that list by egg kind and drawing from it. decide() makes a weighted draw;
 * redecide() does so for kind 7 only and otherwise picks evenly among characters already held.
 * Both read the pot and the holdings from SaveData at each call, so results follow the current
 * pot.
 */
#include "game/boil/BoilEggHatch.h"

#include <vector>

#include "game/data/ParameterBoilData.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"
#include "game/util/Random.h"

namespace {

constexpr int kSpecialRarity = 3;

struct Candidate {
  int mubbo;
  float weight;
};

EItemPot potInUse() {
  return static_cast<EItemPot>(SaveData::getInstance()->getBoilPot()->getPot());
}

int heldCount(int mubbo, bool hiddenSet) {
  const SaveData* save = SaveData::getInstance();
  const auto& list = hiddenSet ? save->getMubboUra() : save->getMubbo();
  // An index outside the list or an empty slot counts as not held.
  if (mubbo < 0 || static_cast<size_t>(mubbo) >= list.size() || !list[mubbo]) return 0;
  return list[mubbo]->getHoldrNum();
}

// Every character of the pot in index order with its drop weight.
std::vector<Candidate> potCharacters(EItemPot pot, EItemTamago kind, float goldMultiplier) {
  std::vector<Candidate> all;
  const int start = ParameterPotData::getStartMubboIndex(pot);
  const int count = ParameterPotData::getPotMubboMaxNum(pot);
  for (int i = 0; i < count; ++i) {
    // Drop weights go by the place within the pot, rarity by the overall index: with a start of
    // 20, i = 3 means character 23. A special of weight 2 with a multiplier of 5 counts as 10.
    float weight = ParameterBoilData::getMubboDropPer(pot, kind, i);
    if (BoilEggHatch::isSpecial(start + i)) weight *= goldMultiplier;
    all.push_back({start + i, weight});
  }
  return all;
}

float totalWeight(const std::vector<Candidate>& candidates) {
  float sum = 0;
  for (const Candidate& c : candidates) sum += c.weight;
  return sum;
}

// Walks the candidates in index order, taking away each weight from r x the sum; the first at which
// nothing is left wins. Candidates without weight take no part.
EItemMubbo weightedDraw(const std::vector<Candidate>& candidates, int fallback) {
  // With weights 1, 0, 3 and a draw of 0.5, x starts at 2, falls to 1 and then to -2, so the third
  // wins. The fallback serves an empty list, or a rest left by rounding.
  float x = Random::uniform() * totalWeight(candidates);
  for (const Candidate& c : candidates) {
    if (c.weight <= 0) continue;
    x -= c.weight;
    if (x <= 0) return static_cast<EItemMubbo>(c.mubbo);
  }
  return static_cast<EItemMubbo>(fallback);
}

// Kind 7: the characters not held, or all of them when those weigh nothing.
std::vector<Candidate> unheldOrAll(const std::vector<Candidate>& all, bool hiddenSet) {
  std::vector<Candidate> unheld;
  for (const Candidate& c : all)
    if (heldCount(c.mubbo, hiddenSet) <= 0) unheld.push_back(c);
  return totalWeight(unheld) > 0 ? unheld : all;
}

}  // namespace

bool BoilEggHatch::isSpecial(int mubbo) {
  return ParameterMubboData::getRare(static_cast<EItemMubbo>(mubbo)) == kSpecialRarity;
}

EItemMubbo BoilEggHatch::decide(EItemTamago kind, float goldMultiplier, bool hiddenSet) {
  const EItemPot pot = potInUse();
  const std::vector<Candidate> all = potCharacters(pot, kind, goldMultiplier);
  std::vector<Candidate> candidates;
  // All candidates here are special, so the gold multiplier scales them alike and does not shift
  // their chances.
  if (kind == EItem_Tamago_06) {
    for (const Candidate& c : all)
      if (isSpecial(c.mubbo)) candidates.push_back(c);
  } else if (kind == EItem_Tamago_07) {
    candidates = unheldOrAll(all, hiddenSet);
  } else {
    candidates = all;
  }
  return weightedDraw(candidates, ParameterPotData::getStartMubboIndex(pot));
}

EItemMubbo BoilEggHatch::redecide(EItemTamago kind, int current, float goldMultiplier, bool hiddenSet) {
  const EItemPot pot = potInUse();
  const int first = ParameterPotData::getStartMubboIndex(pot);
  const std::vector<Candidate> all = potCharacters(pot, kind, goldMultiplier);
  if (kind == EItem_Tamago_07) return weightedDraw(unheldOrAll(all, hiddenSet), first);
  // Weights play no part in this pick, so the gold multiplier has no effect on it.
  std::vector<int> others;
  for (const Candidate& c : all)
    if (c.mubbo != current && !isSpecial(c.mubbo) && heldCount(c.mubbo, hiddenSet) > 0)
      others.push_back(c.mubbo);
  if (others.empty()) return static_cast<EItemMubbo>(first);
  return static_cast<EItemMubbo>(others[Random::pick(static_cast<std::uint32_t>(others.size()))]);
}
