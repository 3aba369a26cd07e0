/*
 * Keeps boolean switches in a map in memory and mirrors each change to the key-value store at
 * once. The first getInstance() fills the map from the store; after that getFlg reads only the
 * map, so a change made directly in the store goes unnoticed.
 */
#include "game/data/DebugSaveData.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"

namespace {

struct Switch {
  const char* key;
  bool defaultValue;
};

// Indexed by the enum, so rows must keep its order; an enumerator without a row would have a null
// key.
const Switch kSwitches[EDebugSaveData_Max] = {
    {"EDebugSaveData_SoftBoil", false},   {"EDebugSaveData_Boil", false},
    {"EDebugSaveData_Serial", false},     {"EDebugSaveData_FPS", false},
    {"EDebugSaveData_ServerQuest", true}, {"EDebugSaveData_AllQuest", false},
    {"EDebugSaveData_LayEggPace", false}, {"EDebugSaveData_Theater", false},
    {"EDebugSaveData_Login", false},
};

bool valid(EDebugSaveData flag) {
  return flag >= 0 && flag < EDebugSaveData_Max;
}

DebugSaveData* sInstance = nullptr;

}  // namespace

DebugSaveData* DebugSaveData::getInstance() {
  if (!sInstance) {
    sInstance = new DebugSaveData();
    sInstance->Initialize();
  }
  return sInstance;
}

void DebugSaveData::resetForTest() {
  delete sInstance;
}

DebugSaveData::~DebugSaveData() {
  mFlags.clear();
  // Lets resetForTest() simply delete the object without leaving a dangling pointer.
  if (sInstance == this) sInstance = nullptr;
}

void DebugSaveData::Initialize() {
  // Must precede the loop, which then reads this value back instead of the one stored earlier.
  setFlg(EDebugSaveData_FPS, engine::Director::getInstance()->isDisplayStats());
  engine::UserDefault* store = engine::UserDefault::getInstance();
  for (int i = 0; i < EDebugSaveData_Max; ++i) {
    const Switch& s = kSwitches[i];
    // setFlg also writes, so a switch missing from the store is saved with its default.
    setFlg(static_cast<EDebugSaveData>(i), store->getBoolForKey(s.key, s.defaultValue));
  }
}

void DebugSaveData::setFlg(EDebugSaveData flag, bool on) {
  if (!valid(flag)) return;
  mFlags[kSwitches[flag].key] = on;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kSwitches[flag].key, on);
  store->flush();
}

bool DebugSaveData::getFlg(EDebugSaveData flag) const {
  if (!valid(flag)) return false;
  auto it = mFlags.find(kSwitches[flag].key);
  return it != mFlags.end() && it->second;
}

std::string DebugSaveData::getEnumToString(EDebugSaveData flag) {
  return valid(flag) ? kSwitches[flag].key : "";
}
