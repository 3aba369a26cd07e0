/*
 * Brings the game up on the engine and keeps the expansion archive unpacked in the writable
 * directory. Launching installs the search paths, checks or redoes the unpack, and passes the
 * outcome to the boot scene, which waits when it is false. Two records decide whether an unpack
 * can be skipped: the archive name in the save and the manifest of unpacked entries on disk. The
 * manifest is written after a successful unzip and the name after the manifest, so an interrupted
 * start leads to a new unpack.
 */
#include "game/app/GameApplication.h"

#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "game/app/BootScene.h"
#include "game/app/DesignSize.h"
#include "game/app/SearchPaths.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

// The entries of the last unpack; empty when there is no readable manifest.
std::vector<std::string> readManifest(const std::string& writable) {
  std::vector<std::string> entries;
  std::ifstream in(writable + GameApplication::kManifestName);
  // A file that cannot be opened fails the first getline and gives an empty list. Blank lines are
  // dropped, which contentsInPlace relies on when it calls back() on each entry.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) entries.push_back(line);
  return entries;
}

// Written through a temporary name, so a manifest on disk always lists a complete unpack.
bool writeManifest(const std::string& writable, const std::vector<std::string>& entries) {
  const std::string path = writable + GameApplication::kManifestName;
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    for (const std::string& entry : entries) out << entry << '\n';
    // The flush is checked so that a failed write is reported and never renamed into place;
    // leaving the block closes the file before the rename.
    if (!out.flush()) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

// True when the manifest lists something and every listed file exists; directory entries are skipped.
bool contentsInPlace(const std::string& writable) {
  const std::vector<std::string> entries = readManifest(writable);
  // An empty list must count as missing, because the loop below would otherwise find nothing wrong
  // and report success.
  if (entries.empty()) return false;
  for (const std::string& entry : entries) {
    if (entry.back() == '/') continue;
    if (!FileUtils::getInstance()->isFileExist(entry)) return false;
  }
  return true;
}

}  // namespace

// The native start hook: replaces the host's stand-in application.
void engine::nativeAppInit() {
  log("main", "nativeAppInit");
  new GameApplication;
}

bool GameApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("My Game"));

  // The paths must be set before expansionZipFile, whose check looks up the manifest entries by
  // their relative names through FileUtils.
  installSearchPaths();
  const bool ready = expansionZipFile();
  director->getOpenGLView()->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                                     ResolutionPolicy::SHOW_ALL);
  director->setAnimationInterval(1.0 / 60);
  PlatformIF::CommonIF::setupPlayOtherMusic();
  director->runWithScene(BootScene::createScene(ready));
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  Director::getInstance()->stopAnimation();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
  Director::getInstance()->startAnimation();
  AudioEngine::getInstance()->resumeBackgroundMusic();
  AudioEngine::getInstance()->resumeAllEffects();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
}

void GameApplication::installSearchPaths() {
  FileUtils* files = FileUtils::getInstance();
  // The writable directory itself comes first, ahead of the resource directories, so entries such
  // as "sound/se/x.ogg" resolve from the root of the unpack.
  std::vector<std::string> paths{files->getWritablePath()};
  setSearchPathsPackage(paths, files->getWritablePath());
  files->setSearchPaths(paths);
}

void GameApplication::setSearchPathsPackage(std::vector<std::string>& paths, const std::string& rootPath) {
  if (rootPath.empty()) return;
  log("main", "setSearchPathsPackage rootPath=%s", rootPath.c_str());
  // Roots with and without a final slash give the same result: "/data/game" and "/data/game/" both
  // turn "title" into "/data/game/title/".
  const std::string root = rootPath.back() == '/' ? rootPath : rootPath + "/";
  for (const char* directory : SearchPaths::kDirectories) paths.push_back(root + directory + "/");
}

bool GameApplication::expansionZipFile() {
  const std::string name = android::AppInterface::getExpansionFileName();
  SaveData* save = SaveData::getInstance();
  const std::string writable = FileUtils::getInstance()->getWritablePath();
  // Both tests are needed: a new archive name forces an unpack although the old files exist, and a
  // missing file forces one although the name is unchanged.
  if (save->getExpansionFileName() == name && contentsInPlace(writable)) return true;

  // A failed copy returns before the old manifest is removed.
  if (!android::AppInterface::copyExpansionFile()) return false;
  swutil::Util* util = swutil::Util::getInstance();
  // The entry list is read from the archive while its copy is still there, since both branches
  // below delete that copy.
  const std::vector<std::string> entries = util->getInZipFileName(writable, name);
  // The old manifest goes first: an unpack cut short must not pass for a complete one.
  std::remove((writable + kManifestName).c_str());
  // The order matters: an archive without entries is not unzipped, and the manifest is written
  // after the unzip has succeeded. On failure the copied archive is deleted and no manifest is
  // left, so the next start copies and unpacks again.
  if (entries.empty() || !util->unzip(writable, name) || !writeManifest(writable, entries)) {
    log("main", "the expansion archive %s could not be unpacked", name.c_str());
    android::AppInterface::removeCopyExpansionFile(writable + name);
    return false;
  }
  android::AppInterface::removeCopyExpansionFile(writable + name);
  // Written even when the name equals the default, so a first start leaves a save with it.
  save->setExpansionFileName(name);
  save->SaveSetFlag();
  save->SaveDataDoIfFlag();
  return true;
}
