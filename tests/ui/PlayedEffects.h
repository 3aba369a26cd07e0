#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/ui/SoundTable.h"

// The sound-effect rows that a recording audio device's calls played, in order: each "playEffect ID PATH
// ..." line whose file name is a row's file.
inline std::vector<int> playedEffects(const std::vector<std::string>& calls) {
  std::vector<int> rows;
  for (const std::string& call : calls) {
    std::istringstream words(call);
    std::string verb, id, path;
    if (!(words >> verb >> id >> path) || verb != "playEffect") continue;
    const std::string file = path.substr(path.find_last_of('/') + 1);
    for (size_t i = 0; i < SoundTable::se().size(); ++i) {
      if (SoundTable::se()[i].getPath() == file) rows.push_back(static_cast<int>(i));
    }
  }
  return rows;
}

// How often sound-effect row `row` is among playedEffects(calls).
inline int effectPlays(const std::vector<std::string>& calls, int row) {
  int plays = 0;
  for (int played : playedEffects(calls)) plays += played == row;
  return plays;
}
