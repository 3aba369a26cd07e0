/*
 * Checks the log's pure functions on hand-built commits and its reader on files in a temporary
 * directory. The two helpers build a minimal save document and its described state, so the digests
 * compared are real ones. No test calls write or read, so the platform storage is not touched.
 */
#include "tests/playthrough/SaveLedger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

std::string document(int coins, int bills) {
  return "<?xml version=\"1.0\"?>\n<root>\n<Coin>" + std::to_string(coins) + "</Coin>\n<Money>" +
         std::to_string(bills) + "</Money>\n</root>\n";
}

SaveLedger::State state(int coins, int bills) {
  SaveLedger::State s;
  EXPECT_TRUE(SaveLedger::describe(document(coins, bills), &s));
  return s;
}

TEST(SaveLedgerTest, OnlyTheNewestCommitOrTheOneBeforeItPasses) {
  // Each case takes the first commits of this list as its history, so the same three states serve
  // for zero to three commits.
  const std::vector<SaveLedger::State> three = {state(3000, 0), state(3100, 0), state(3100, 100)};
  const std::string newest = document(3100, 100);
  const struct {
    const char* name;
    size_t commits;
    std::string bytes;
    std::string fault;
    size_t at;
  } cases[] = {
      {"no save before any commit", 0, "", "", 0},
      {"no save while the first is written", 1, "", "", 1},
      {"no save after two commits", 2, "", "no save after 2 commits", 2},
      {"the newest", 3, newest, "", 2},
      {"the one before", 3, document(3100, 0), "", 1},
      {"two back", 3, document(3000, 0), "an old save: commit 1 of 3", 0},
      {"torn", 3, newest.substr(0, newest.size() - 12), "an incomplete save document", 3},
      {"never committed", 3, document(3100, 200), "a save no commit wrote", 3},
  };
  for (const auto& c : cases) {
    const std::vector<SaveLedger::State> states(three.begin(), three.begin() + c.commits);
    SaveLedger::State found;
    // No case expects 99, so a path through judge that left the index unset would fail the check
    // below.
    size_t at = 99;
    EXPECT_EQ(SaveLedger::judge(states, c.bytes, &found, &at), c.fault) << c.name;
    EXPECT_EQ(at, c.at) << c.name;
  }
}

TEST(SaveLedgerTest, ABundleIsDueOnlyToASaveThatDoesNotHoldIt) {
  // A bundle of 100 marked after the first commit, at 0 bills.
  const std::vector<SaveLedger::Bundle> bundles = {{0, 100, 1}};
  // Index 0 is the commit before the mark, so the bundle is due. Index 1 follows the mark but has
  // 0 bills, short of 0 + 100, so it is still due; index 2 has 100 and owes nothing.
  EXPECT_EQ(SaveLedger::billsDue(bundles, 0, state(3000, 0)), 100);
  EXPECT_EQ(SaveLedger::billsDue(bundles, 1, state(3000, 0)), 100);
  EXPECT_EQ(SaveLedger::billsDue(bundles, 2, state(3000, 100)), 0);
  EXPECT_EQ(SaveLedger::billsDue({}, 2, state(3000, 100)), 0);
}

TEST(SaveLedgerTest, TheSideFileReadsBackInOrderAndABadLineSpoilsIt) {
  TempDir dir;
  const SaveLedger::State a = state(3000, 0);
  // The mark sits between two states with the same digest, so it must read back with one state
  // before it, and the unreadable line must count as a third state.
  const std::string good =
      "state " + a.digest + " 3000 0\nbundle 0 100\nstate " + a.digest + " 3000 100\nunreadable 00ff\n";
  SaveLedger ledger(dir.write("side.txt", good));
  std::vector<SaveLedger::State> states;
  std::vector<SaveLedger::Bundle> bundles;
  ASSERT_TRUE(ledger.load(&states, &bundles));
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[1].bills, 100);
  EXPECT_EQ(states[2].coins, -1);
  ASSERT_EQ(bundles.size(), 1u);
  EXPECT_EQ(bundles[0].statesBefore, 1u);
  EXPECT_EQ(bundles[0].worth, 100);

  states.clear();
  bundles.clear();
  // The last line has a digest but no numbers, which fails the whole load although the lines
  // before it are good.
  EXPECT_FALSE(SaveLedger(dir.write("bad.txt", good + "state half\n")).load(&states, &bundles));
  EXPECT_FALSE(SaveLedger(dir.path() + "none.txt").load(&states, &bundles));
}

}  // namespace
