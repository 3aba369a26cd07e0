#pragma once

#include <map>
#include <string>

#include "game/util/Clock.h"

// Lookups in text-keyed maps that give 0, false or empty text for a missing key.
class SaveDataBase {
 public:
  static int getValue(const std::map<std::string, int>& map, const std::string& key);
  static time64 getValue(const std::map<std::string, time64>& map, const std::string& key);
  static bool getValue(const std::map<std::string, bool>& map, const std::string& key);
  static std::string getValue(const std::map<std::string, std::string>& map, const std::string& key);
};
