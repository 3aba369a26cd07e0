#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/platform/SaveDataIF.h"

// The save storage of the play-through: every save document the game commits goes to the Java side, and
// just before it does, a line naming it (digest, coins, bills) is appended to a side file. Whatever the
// moment a process dies, the save it leaves is one the side file names. The side file also carries marks:
// a bill bundle about to be bought, so that a restart can tell a due credit from a repeated one.
class SaveLedger : public PlatformIF::SaveDataIF::Storage {
 public:
  struct State {
    std::string digest;
    int coins = 0;
    int bills = 0;
  };
  struct Bundle {
    int billsBefore = 0;
    int worth = 0;
    size_t statesBefore = 0;  // committed states before the mark
  };

  explicit SaveLedger(std::string sideFile) : mSideFile(std::move(sideFile)) {}

  bool exist() override;
  // Appends the document's line, then hands the document to the Java side.
  bool write(const char* bytes, int length) override;
  char* read() override;

  // Appends a bundle mark before the purchase is asked for.
  void markBundle(int billsBefore, int worth);
  // Reads the side file back: the states in commit order and the bundle marks; false when it is unreadable.
  bool load(std::vector<State>* states, std::vector<Bundle>* bundles) const;

  // A stable digest of a document's bytes (64-bit FNV-1a, hex).
  static std::string digest(const std::string& bytes);
  // The state of a complete save document: its digest, <Coin> and <Money>; false when it does not parse
  // or lacks either.
  static bool describe(const std::string& bytes, State* state);

  // Whether a stored save document is what a process killed at any moment may leave: none before the
  // second commit, else the newest commit or (killed while writing it) the one before. "" when it is,
  // with the state and its index among the commits; else what is wrong.
  static std::string judge(const std::vector<State>& states, const std::string& bytes, State* found,
                           size_t* at);
  // The bills the store may still owe a save at commit index `at`: each bundle it does not hold.
  static int billsDue(const std::vector<Bundle>& bundles, size_t at, const State& found);

  int writes() const { return mWrites; }

 private:
  void append(const std::string& line);

  std::string mSideFile;
  int mWrites = 0;
};
