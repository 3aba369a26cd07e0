/*
 * Supplies the memory game's difficulty: pairs and showing time for each stage, and a shuffled
 * list of faces to use. init copies the constant tables into the members and has to run first;
 * initGame then picks one pattern set and addStageCnt steps forward. Both tables are indexed by
 * the same stage count, which runs on past their ends while the last row repeats. Shuffling
 * rewrites the current row in place, so getPattern keeps returning the order drawn on entering the
 * stage.
 */
#include "game/minigames/miniGameTamagoStage.h"

#include <algorithm>
#include <cstdint>

#include "game/util/Random.h"

namespace {

// Row index = stage count.
const EminiGameTamagoStage kStageTable[miniGameTamagoStage::kStageRows] = {
    {3, 2.5f},  {3, 2.25f}, {3, 2.0f},  {3, 1.75f}, {3, 1.5f},                           // 0-4
    {4, 3.0f},  {4, 2.5f},  {4, 2.25f}, {4, 2.0f},  {4, 1.75f}, {4, 1.5f},               // 5-10
    {5, 3.0f},  {5, 2.5f},                                                               // 11-12
    {5, 2.25f}, {5, 2.25f}, {5, 2.25f}, {5, 2.25f}, {5, 2.25f}, {5, 2.25f}, {5, 2.25f},  // 13-19
    {5, 2.25f}, {5, 2.25f}, {5, 2.25f}, {5, 2.25f},                                      // 20-23
    {5, 2.20f}, {5, 2.15f}, {5, 2.10f}, {5, 2.05f}, {5, 2.00f}, {5, 1.95f}, {5, 1.90f},  // 24-30
    {5, 1.85f}, {5, 1.80f}, {5, 1.75f}, {5, 1.70f}, {5, 1.65f}, {5, 1.60f}, {5, 1.55f},  // 31-37
    {5, 1.50f}, {5, 1.45f}, {5, 1.40f}, {5, 1.35f}, {5, 1.30f}, {5, 1.25f}, {5, 1.20f},  // 38-44
    {5, 1.15f}, {5, 1.10f}, {5, 1.05f}, {5, 1.00f},                                      // 45-48
};

// Every set starts with kSharedFirstRows rows of the first eleven faces and ends with a row of all the faces.
constexpr int kSharedFirstRows = 5;
// Stages 0 to 4 lay out three pairs, so after the shuffle they show three random faces of these
// eleven.
const EminiGameTamagoPattern kFirstFaces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const EminiGameTamagoPattern kAllFaces = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

// Face numbers of each set's own rows, 5 to 23; row index = stage count.
const std::vector<EminiGameTamagoPattern> kPatternTable[miniGameTamagoStage::kPatternSets] = {
    {
        // set 0
        {0, 2, 4, 22},         // 5
        {1, 3, 5, 23},         // 6
        {6, 7, 8, 24},         // 7
        {0, 2, 4, 6},          // 8
        {1, 3, 5, 7},          // 9
        {8, 9, 10, 11},        // 10
        {0, 2, 4, 9, 22},      // 11
        {1, 3, 5, 10, 23},     // 12
        {6, 7, 8, 14, 24},     // 13
        {0, 1, 10, 11, 19},    // 14
        {6, 10, 11, 19, 20},   // 15
        {10, 11, 19, 20, 21},  // 16
        {1, 17, 18, 19, 20},   // 17
        {8, 12, 16, 17, 18},   // 18
        {0, 1, 6, 10, 15},     // 19
        {22, 23, 24, 25, 26},  // 20
        {2, 3, 5, 8, 12},      // 21
        {7, 8, 9, 12, 13},     // 22
        {10, 11, 16, 19, 23},  // 23
    },
    {
        // set 1
        {1, 7, 15, 20},        // 5
        {0, 12, 14, 19},       // 6
        {4, 6, 13, 21},        // 7
        {1, 7, 10, 15},        // 8
        {0, 6, 12, 14},        // 9
        {22, 23, 24, 26},      // 10
        {1, 7, 13, 15, 20},    // 11
        {0, 2, 12, 14, 19},    // 12
        {6, 13, 15, 20, 26},   // 13
        {8, 10, 14, 19, 25},   // 14
        {0, 1, 3, 23, 24},     // 15
        {10, 11, 22, 23, 25},  // 16
        {13, 16, 18, 24, 26},  // 17
        {16, 17, 18, 19, 20},  // 18
        {0, 1, 6, 10, 15},     // 19
        {22, 23, 24, 25, 26},  // 20
        {7, 9, 10, 11, 14},    // 21
        {3, 8, 9, 12, 14},     // 22
        {0, 1, 6, 10, 15},     // 23
    },
    {
        // set 2
        {5, 6, 9, 16},         // 5
        {4, 8, 10, 17},        // 6
        {1, 3, 14, 18},        // 7
        {0, 6, 9, 15},         // 8
        {1, 8, 10, 12},        // 9
        {10, 11, 23, 24, 25},  // 10
        {0, 3, 4, 7, 16},      // 11
        {1, 2, 9, 12, 17},     // 12
        {1, 3, 5, 14, 18},     // 13
        {6, 10, 11, 20, 23},   // 14
        {0, 3, 16, 17, 18},    // 15
        {10, 11, 19, 20, 21},  // 16
        {8, 9, 14, 22, 25},    // 17
        {16, 17, 19, 20, 25},  // 18
        {0, 1, 6, 10, 15},     // 19
        {22, 23, 24, 25, 26},  // 20
        {10, 11, 12, 14, 15},  // 21
        {7, 8, 9, 10, 11},     // 22
        {0, 1, 6, 10, 15},     // 23
    },
};

// The table row for a stage count: the count itself, or the last row past the end.
std::size_t rowFor(int stageCnt, std::size_t rows) {
  // A row count of 0 would wrap around in rows - 1, so callers check for an empty table first.
  // With 25 pattern rows, count 7 gives row 7 and count 30 gives row 24.
  return std::min(static_cast<std::size_t>(stageCnt), rows - 1);
}

}  // namespace

void miniGameTamagoStage::init() {
  mStages.assign(std::begin(kStageTable), std::end(kStageTable));
  for (int set = 0; set < kPatternSets; ++set) {
    std::vector<EminiGameTamagoPattern>& rows = mPatterns[set];
    // The order of the three steps makes row index equal stage count: 5 shared rows (0-4), the
    // set's 19 own rows (5-23) and the row of all faces (24), 25 in total. Assigning also drops
    // any order left by earlier shuffles.
    rows.assign(kSharedFirstRows, kFirstFaces);
    rows.insert(rows.end(), kPatternTable[set].begin(), kPatternTable[set].end());
    rows.push_back(kAllFaces);
  }
}

void miniGameTamagoStage::initGame() {
  mStageCnt = 0;
  // The set stays the same for the whole game; only the row within it moves with the stage count.
  mPatternSet = static_cast<int>(Random::pick(kPatternSets));
  shufflePattern();
}

EminiGameTamagoStage miniGameTamagoStage::getStage() const {
  if (mStages.empty()) return {0, 0.0f};
  return mStages[rowFor(mStageCnt, mStages.size())];
}

void miniGameTamagoStage::addStageCnt() {
  ++mStageCnt;
  // The shuffle follows the increment so that it hits the new stage's row. Running before the cap
  // is harmless: counts 998 and 999 both map to the last row, which is drawn anew on each further
  // stage.
  shufflePattern();
  mStageCnt = std::min(mStageCnt, kStageCntMax);
}

const EminiGameTamagoPattern& miniGameTamagoStage::getPattern() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const EminiGameTamagoPattern kNone;
  const std::vector<EminiGameTamagoPattern>& set = mPatterns[mPatternSet];
  if (set.empty()) return kNone;
  return set[rowFor(mStageCnt, set.size())];
}

// Draws the entries one by one, each uniformly among those left, into a new order.
void miniGameTamagoStage::shufflePattern() {
  std::vector<EminiGameTamagoPattern>& set = mPatterns[mPatternSet];
  if (set.empty()) return;
  // A reference into the set, so the loop empties the stored row itself and the drawn order
  // replaces it at the end. The faces of the row stay the same, only their order changes.
  EminiGameTamagoPattern& pattern = set[rowFor(mStageCnt, set.size())];
  EminiGameTamagoPattern drawn;
  drawn.reserve(pattern.size());
  while (!pattern.empty()) {
    // The bound shrinks with each erase: a row of 4 faces is drawn from 4, 3, 2 and then 1
    // entries, so no face repeats.
    const auto at = pattern.begin() + Random::pick(static_cast<std::uint32_t>(pattern.size()));
    drawn.push_back(*at);
    pattern.erase(at);
  }
  pattern = std::move(drawn);
}
