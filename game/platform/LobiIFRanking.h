#pragma once

#include <string>

namespace PlatformIF {

// One ranking row as the Java side delivers it.
struct LobiIFRanking {
  int position = 0;   // the row's place in Java's list, from 0
  bool self = false;  // the player's own row
  std::string name;
  std::string score;
  std::string rank;
  std::string iconUrl;
};

}  // namespace PlatformIF
