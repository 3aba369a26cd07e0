#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"

// The game's application object: sets up search paths, the unpacked expansion archive, the design size
// and the frame rate, then runs the boot scene.
class GameApplication : public engine::Application {
 public:
  // The file in the writable directory that lists the unpacked archive's entries, one per line.
  static constexpr const char* kManifestName = "expansion.manifest";

  bool applicationDidFinishLaunching() override;
  // Stops the frame loop and pauses music and effects; nothing is saved.
  void applicationDidEnterBackground() override;
  // Restarts the frame loop, resumes the sound and rebuilds the local notifications.
  void applicationWillEnterForeground() override;

  // Searches the writable directory, then each resource directory below it.
  static void installSearchPaths();
  // Appends rootPath joined with each resource directory, in search order; nothing for an empty rootPath.
  static void setSearchPathsPackage(std::vector<std::string>& paths, const std::string& rootPath);
  // Makes sure the expansion archive is unpacked into the writable directory: true when its files are in
  // place (checked against the manifest of the last unpack), false when copying or unpacking failed.
  static bool expansionZipFile();
};
