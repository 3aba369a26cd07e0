/*
 * Passes armature loading on to the engine's armature data manager and keeps no armature data of
 * its own.
 */
#include "game/ui/IFArmatureDataManager.h"

#include "engine/editor/ArmatureDataManager.h"

using engine::ArmatureDataManager;

namespace {

IFArmatureDataManager* sInstance = nullptr;

}  // namespace

IFArmatureDataManager* IFArmatureDataManager::getInstance() {
  // Made on first use, and made anew on the first use after destroyInstance(), so a pointer kept
  // across a scene change would dangle.
  if (!sInstance) sInstance = new IFArmatureDataManager();
  return sInstance;
}

void IFArmatureDataManager::destroyInstance() {
  // The registered armatures live in the engine's manager, so they have to be added again after
  // this.
  ArmatureDataManager::destroyInstance();
  delete sInstance;
  sInstance = nullptr;
}

bool IFArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& plist,
                                                const std::string& config) {
  return ArmatureDataManager::getInstance()->addArmatureFileInfo(image, plist, config);
}

void IFArmatureDataManager::addArmatureFileInfoAsync(const std::string& image, const std::string& plist,
                                                     const std::string& config,
                                                     const std::function<void(float)>& done) {
  ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(image, plist, config, done);
}
