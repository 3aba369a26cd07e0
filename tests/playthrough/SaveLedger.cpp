/*
 * Logs every save commit as one text line, then passes the bytes on to the platform storage, so
 * that a later process can check a stored save against that log. write and markBundle append
 * through the same function, which makes the line order in the side file the order of events. load
 * turns the lines back into states and bundles, judge finds the stored save's index among the
 * states, and billsDue takes that index to decide which bundles the save holds.
 */
#include "tests/playthrough/SaveLedger.h"

#include <fcntl.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/platform/AppInterface.h"

bool SaveLedger::exist() {
  return android::AppInterface::existPlayData();
}

bool SaveLedger::write(const char* bytes, int length) {
  State state;
  // A document that does not parse still gets a line, so every call counts as one commit and later
  // indices stay aligned.
  if (describe(std::string(bytes, static_cast<size_t>(length)), &state))
    append("state " + state.digest + " " + std::to_string(state.coins) + " " + std::to_string(state.bills));
  else
    append("unreadable " + digest(std::string(bytes, static_cast<size_t>(length))));
  ++mWrites;
  return android::AppInterface::writePlayData(bytes, length);
}

char* SaveLedger::read() {
  return android::AppInterface::readPlayData();
}

void SaveLedger::markBundle(int billsBefore, int worth) {
  append("bundle " + std::to_string(billsBefore) + " " + std::to_string(worth));
}

void SaveLedger::append(const std::string& line) {
  // One write call per line in append mode: a process killed at any moment leaves whole lines.
  const int fd = ::open(mSideFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  const std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::fprintf(stderr, "side file %s: short write\n", mSideFile.c_str());
  ::close(fd);
}

bool SaveLedger::load(std::vector<State>* states, std::vector<Bundle>* bundles) const {
  std::ifstream in(mSideFile);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "state") {
      State state;
      if (!(words >> state.digest >> state.coins >> state.bills)) return false;
      states->push_back(state);
    } else if (kind == "bundle") {
      Bundle bundle;
      if (!(words >> bundle.billsBefore >> bundle.worth)) return false;
      // The mark's position is not stored in the line; it comes from how many states were read so
      // far, so the vector should start empty.
      bundle.statesBefore = states->size();
      bundles->push_back(bundle);
    } else if (kind == "unreadable") {
      states->push_back(State{line.substr(kind.size() + 1), -1, -1});
    } else {
      return false;
    }
  }
  return true;
}

std::string SaveLedger::digest(const std::string& bytes) {
  uint64_t hash = 1469598103934665603ull;
  // The unsigned char keeps bytes above 127 from being sign-extended into the hash, and the
  // product wraps modulo 2^64.
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool SaveLedger::describe(const std::string& bytes, State* state) {
  tinyxml2::XMLDocument document;
  if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* root = document.FirstChildElement("root");
  const tinyxml2::XMLElement* coin = root ? root->FirstChildElement("Coin") : nullptr;
  const tinyxml2::XMLElement* money = root ? root->FirstChildElement("Money") : nullptr;
  if (!coin || !money || coin->QueryIntText(&state->coins) != tinyxml2::XML_SUCCESS ||
      money->QueryIntText(&state->bills) != tinyxml2::XML_SUCCESS)
    return false;
  state->digest = digest(bytes);
  return true;
}

std::string SaveLedger::judge(const std::vector<State>& states, const std::string& bytes, State* found,
                              size_t* at) {
  *at = states.size();
  if (bytes.empty())
    return states.size() > 1 ? "no save after " + std::to_string(states.size()) + " commits" : "";
  if (!describe(bytes, found)) return "an incomplete save document";
  // Searching from the newest end matters when the same document was committed twice: for digests
  // A, B, A a stored A gives index 2, not 0.
  for (size_t i = states.size(); i-- > 0;) {
    if (states[i].digest == found->digest) {
      *at = i;
      break;
    }
  }
  if (*at == states.size()) return "a save no commit wrote";
  // With 3 commits, index 1 passes (3 < 3 is false) and index 0 fails. Adding to the index avoids
  // unsigned underflow when there are fewer than two commits.
  if (*at + 2 < states.size())
    return "an old save: commit " + std::to_string(*at + 1) + " of " + std::to_string(states.size());
  return "";
}

int SaveLedger::billsDue(const std::vector<Bundle>& bundles, size_t at, const State& found) {
  int due = 0;
  for (const Bundle& bundle : bundles) {
    // Both conditions are needed: a commit older than the mark cannot hold the bundle even if its
    // bills are high enough, and a later one may have been written before the credit arrived.
    const bool held = at >= bundle.statesBefore && found.bills >= bundle.billsBefore + bundle.worth;
    if (!held) due += bundle.worth;
  }
  return due;
}
