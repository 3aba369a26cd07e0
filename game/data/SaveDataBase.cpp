/*
 * Looks up typed values in text-keyed maps without changing them: all four overloads pass to one
 * template, which returns a copy of the stored value or a value-initialised T for an absent key.
 */
#include "game/data/SaveDataBase.h"

namespace {
template <typename T>
T lookup(const std::map<std::string, T>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? T{} : it->second;
}
}  // namespace

int SaveDataBase::getValue(const std::map<std::string, int>& map, const std::string& key) {
  return lookup(map, key);
}
time64 SaveDataBase::getValue(const std::map<std::string, time64>& map, const std::string& key) {
  return lookup(map, key);
}
bool SaveDataBase::getValue(const std::map<std::string, bool>& map, const std::string& key) {
  return lookup(map, key);
}
std::string SaveDataBase::getValue(const std::map<std::string, std::string>& map, const std::string& key) {
  return lookup(map, key);
}
