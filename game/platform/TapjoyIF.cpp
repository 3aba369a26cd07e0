#include "game/platform/TapjoyIF.h"

#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/TapjoyCallback.h"

namespace PlatformIF {

CallbackHolder<TapjoyCallback> TapjoyIF::sTapjoyCallback;
CallbackHolder<TapjoyCallback> TapjoyIF::sShowTapjoyCallback;

void TapjoyIF::updateTapjoyPoint(TapjoyCallback* callback) {
  sTapjoyCallback.store(callback);
  android::AppInterface::updateTapjoyPoint();
}

void TapjoyIF::actTapjoy(TapjoyCallback* callback) {
  sShowTapjoyCallback.store(callback);
  android::AppInterface::showTapjoy();
}

void TapjoyIF::showTapjoyDirectPlay(TapjoyCallback* callback, const std::string& eventName) {
  sShowTapjoyCallback.store(callback);
  android::AppInterface::showTapjoyDirectPlay(eventName);
}

void TapjoyIF::tapjoyFinised() {
  sShowTapjoyCallback.deliver(&TapjoyCallback::tapjoyFinished);
}

void TapjoyIF::onTapjoyFinised(int points) {
  if (points > 0) {
    SaveData* save = SaveData::getInstance();
    save->addTapjoyMoney(points);
    save->SaveDataDoIfFlag();
  }
  sTapjoyCallback.deliver(&TapjoyCallback::onTapjoyFinished, points);
}

void TapjoyIF::clearCallback() {
  sTapjoyCallback.clear();
  sShowTapjoyCallback.clear();
}

void TapjoyIF::clearCallback(TapjoyCallback* owner) {
  sTapjoyCallback.clearIf(owner);
  sShowTapjoyCallback.clearIf(owner);
}

}  // namespace PlatformIF
