/*
 * Keeps parsed armature descriptions by name in one lazily made instance. A load reads the config
 * text, parses it, logs what the parser reports and adds the new names to the map. The
 * asynchronous form only schedules that same load, so both follow the same rules. Descriptions are
 * handed out as shared pointers, so an armature already built keeps its data after the manager is
 * destroyed.
 */
#include "engine/editor/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/editor/ArmatureParser.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

ArmatureDataManager* sInstance = nullptr;
const char* const kLogTag = "ArmatureDataManager";
const char* const kAsyncKeyPrefix = "engine.ArmatureDataManager.";

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
  if (!sInstance) sInstance = new ArmatureDataManager();
  return sInstance;
}

void ArmatureDataManager::destroyInstance() {
  delete sInstance;
  sInstance = nullptr;
}

ArmatureDataManager::~ArmatureDataManager() {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // The scheduled loads capture this, so they must be cancelled before the object goes. The
  // counter only grows, so the range covers every key this instance handed out.
  for (int i = 0; i < mPendingLoads; ++i) {
    scheduler->unschedule(kAsyncKeyPrefix + std::to_string(i), nullptr);
  }
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& /*image*/, const std::string& /*plist*/,
                                              const std::string& config) {
  std::string text = FileUtils::getInstance()->getStringFromFile(config);
  if (text.empty()) {
    log(kLogTag, "%s: armature file not found or empty", config.c_str());
    return false;
  }
  ParseReport report;
  std::unique_ptr<ArmatureFileDesc> file = ArmatureParser::parse(text, config, report);
  // Warnings are logged before the result is checked, so they appear for a failed file too.
  for (const std::string& warning : report.warnings) log(kLogTag, "warning: %s", warning.c_str());
  if (!file) {
    log(kLogTag, "%s", report.error.c_str());
    return false;
  }
  for (ArmatureDesc& armature : file->armatures) {
    // The first registration wins, both against earlier files and within one file.
    if (mArmatures.count(armature.name)) continue;
    // The name is copied first because the move on the next line takes the string out of the
    // armature.
    std::string name = armature.name;
    mArmatures[name] = std::make_shared<const ArmatureDesc>(std::move(armature));
  }
  return true;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& image, const std::string& plist,
                                                   const std::string& config,
                                                   const std::function<void(float progress)>& done) {
  // A number per request keeps the keys distinct: the first two loads end in 0 and 1.
  std::string key = kAsyncKeyPrefix + std::to_string(mPendingLoads++);
  Director::getInstance()->getScheduler()->schedule(
      [this, image, plist, config, done](float) {
        bool loaded = addArmatureFileInfo(image, plist, config);
        if (done) done(loaded ? 1.0f : 0.0f);
      },
      nullptr, 0, true, key);
}

std::shared_ptr<const ArmatureDesc> ArmatureDataManager::getArmatureData(const std::string& name) const {
  auto it = mArmatures.find(name);
  return it == mArmatures.end() ? nullptr : it->second;
}

}  // namespace engine
