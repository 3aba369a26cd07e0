#include "game/platform/TapjoyIF.h"

#include <utility>

#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/TapjoyCallback.h"

namespace PlatformIF {

TapjoyCallback* TapjoyIF::sTapjoyCallback = nullptr;
TapjoyCallback* TapjoyIF::sShowTapjoyCallback = nullptr;

void TapjoyIF::updateTapjoyPoint(TapjoyCallback* callback) {
  sTapjoyCallback = callback;
  android::AppInterface::updateTapjoyPoint();
}

void TapjoyIF::actTapjoy(TapjoyCallback* callback) {
  sShowTapjoyCallback = callback;
  android::AppInterface::showTapjoy();
}

void TapjoyIF::showTapjoyDirectPlay(TapjoyCallback* callback, const std::string& eventName) {
  sShowTapjoyCallback = callback;
  android::AppInterface::showTapjoyDirectPlay(eventName);
}

void TapjoyIF::tapjoyFinised() {
  if (auto* callback = std::exchange(sShowTapjoyCallback, nullptr)) callback->tapjoyFinished();
}

void TapjoyIF::onTapjoyFinised(int points) {
  if (points > 0) {
    SaveData* save = SaveData::getInstance();
    save->addTapjoyMoney(points);
    save->SaveDataDoIfFlag();
  }
  if (auto* callback = std::exchange(sTapjoyCallback, nullptr)) callback->onTapjoyFinished(points);
}

void TapjoyIF::clearCallback() {
  sTapjoyCallback = nullptr;
  sShowTapjoyCallback = nullptr;
}

void TapjoyIF::clearCallback(TapjoyCallback* owner) {
  if (sTapjoyCallback == owner) sTapjoyCallback = nullptr;
  if (sShowTapjoyCallback == owner) sShowTapjoyCallback = nullptr;
}

}  // namespace PlatformIF
