#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/editor/LayoutDesc.h"

namespace engine {

// Armature descriptions by armature name, read from armature files (engine/README.md).
class ArmatureDataManager {
 public:
  static ArmatureDataManager* getInstance();
  static void destroyInstance();

  // Reads the config file through the search paths and registers every armature in it; a name already
  // registered keeps its data. `image` and `plist` name the editor's picture atlas; bones name their own
  // pictures, so only the config is read. Returns false (and logs why) when it is missing or malformed.
  bool addArmatureFileInfo(const std::string& image, const std::string& plist, const std::string& config);
  // The same, done on the engine thread at the next tick; `done` (may be empty) then gets 1.0 when the
  // file was read and 0.0 when it failed. Dropped when the manager is destroyed first.
  void addArmatureFileInfoAsync(const std::string& image, const std::string& plist, const std::string& config,
                                const std::function<void(float progress)>& done);

  // The description of the armature, or null when none of that name is registered.
  std::shared_ptr<const ArmatureDesc> getArmatureData(const std::string& name) const;

 private:
  ArmatureDataManager() = default;
  ~ArmatureDataManager();

  std::map<std::string, std::shared_ptr<const ArmatureDesc>> mArmatures;
  int mPendingLoads = 0;
};

}  // namespace engine
