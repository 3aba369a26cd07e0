/*
 * Links the offer wall on the Java side to game code. Two independent holders let a points query
 * and an open wall be pending together, each with its own receiver. Earned points first go to the
 * installed crediting function, so crediting does not depend on a waiting callback.
 */
#include "game/platform/TapjoyIF.h"

#include "engine/base/Log.h"
#include "game/platform/AppInterface.h"
#include "game/platform/TapjoyCallback.h"

namespace PlatformIF {

CallbackHolder<TapjoyCallback> TapjoyIF::sTapjoyCallback;
CallbackHolder<TapjoyCallback> TapjoyIF::sShowTapjoyCallback;
TapjoyIF::PointsCredit TapjoyIF::sPointsCredit = nullptr;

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
    // Crediting comes before the delivery below, so the receiver runs when the points have already
    // been handed over.
    if (sPointsCredit)
      sPointsCredit(points);
    else
      engine::log("platform", "offer-wall points %d not credited: no crediting is installed", points);
  }
  sTapjoyCallback.deliver(&TapjoyCallback::onTapjoyFinished, points);
}

void TapjoyIF::setPointsCredit(PointsCredit credit) {
  sPointsCredit = credit;
}

void TapjoyIF::clearCallback() {
  sTapjoyCallback.clear();
  sShowTapjoyCallback.clear();
}

void TapjoyIF::clearCallback(TapjoyCallback* owner) {
  // One object may sit in both holders, so both are checked.
  sTapjoyCallback.clearIf(owner);
  sShowTapjoyCallback.clearIf(owner);
}

}  // namespace PlatformIF
