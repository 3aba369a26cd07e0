/*
 * Forwards app, store page and wallpaper requests to AppInterface, and keeps the callback that
 * waits between saveWallPaper and onFinishedWallPaperSave.
 */
#include "game/platform/CommonIF.h"

#include "engine/platform/FileUtils.h"
#include "game/platform/AppInterface.h"
#include "game/platform/WallPaperSavedCallback.h"

namespace PlatformIF {

CallbackHolder<WallPaperSavedCallback> CommonIF::sWallPaperSavedCallback;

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
  // Stored before the Java call so that an early answer finds it. A second save replaces a pending
  // callback, and the next answer then goes to the newer one, whichever save it belongs to.
  sWallPaperSavedCallback.store(callback);
  android::AppInterface::saveWallPaper(engine::FileUtils::getInstance()->fullPathForFilename(imageName));
}

void CommonIF::onFinishedWallPaperSave(bool success) {
  sWallPaperSavedCallback.deliver(&WallPaperSavedCallback::onFinishedWallPaperSave, success);
}

void CommonIF::clearWallPaperSavedCallback(WallPaperSavedCallback* owner) {
  sWallPaperSavedCallback.clearIf(owner);
}

}  // namespace PlatformIF
