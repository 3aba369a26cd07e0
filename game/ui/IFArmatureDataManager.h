#pragma once

#include <functional>
#include <string>

// The game's way in to the engine's armature data, released with it at a scene change.
class IFArmatureDataManager {
 public:
  static IFArmatureDataManager* getInstance();
  // The engine's armature data manager and this wrapper go away.
  static void destroyInstance();

  // Registers the armatures of `config`; false (logged by the engine) when it cannot be read.
  bool addArmatureFileInfo(const std::string& image, const std::string& plist, const std::string& config);
  // The same at the next tick; `done` (may be empty) gets 1.0 on success and 0.0 on failure.
  void addArmatureFileInfoAsync(const std::string& image, const std::string& plist, const std::string& config,
                                const std::function<void(float)>& done);

 private:
  IFArmatureDataManager() = default;
};
