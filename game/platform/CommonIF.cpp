#include "game/platform/CommonIF.h"

#include <utility>

#include "engine/platform/FileUtils.h"
#include "game/platform/AppInterface.h"
#include "game/platform/WallPaperSavedCallback.h"

namespace PlatformIF {

WallPaperSavedCallback* CommonIF::sWallPaperSavedCallback = nullptr;

void CommonIF::showVantrelApp() {
  android::AppInterface::showVantrelApp();
}
void CommonIF::showReviewPage() {
  android::AppInterface::showReviewPage();
}
void CommonIF::setupPlayOtherMusic() {}
bool CommonIF::isPlayOtherMusic() {
  return false;
}
std::string CommonIF::getAppVersion() {
  return android::AppInterface::getAppVersion();
}

void CommonIF::saveWallPaper(const std::string& imageName, WallPaperSavedCallback* callback) {
  sWallPaperSavedCallback = callback;
  android::AppInterface::saveWallPaper(engine::FileUtils::getInstance()->fullPathForFilename(imageName));
}

void CommonIF::onFinishedWallPaperSave(bool success) {
  if (auto* callback = std::exchange(sWallPaperSavedCallback, nullptr))
    callback->onFinishedWallPaperSave(success);
}

void CommonIF::clearWallPaperSavedCallback(WallPaperSavedCallback* owner) {
  if (sWallPaperSavedCallback == owner) sWallPaperSavedCallback = nullptr;
}

}  // namespace PlatformIF
