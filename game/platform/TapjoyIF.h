#pragma once

#include <string>

#include "game/platform/CallbackHolder.h"

namespace PlatformIF {

class TapjoyCallback;

// The Tapjoy offer wall. Two holders: one for the wall's closing, one for the points answer.
class TapjoyIF {
 public:
  // Stores the callback for the points answer, then asks the Java side for the points earned.
  static void updateTapjoyPoint(TapjoyCallback* callback);
  // Store the callback for the closing, then open the wall or its direct-play offer.
  static void actTapjoy(TapjoyCallback* callback);
  static void showTapjoyDirectPlay(TapjoyCallback* callback, const std::string& eventName);

  // Delivers tapjoyFinished once to the closing holder (cleared before the call).
  static void tapjoyFinised();
  // Hands points above 0 to the installed crediting, then delivers onTapjoyFinished with the points (even 0
  // or less) once to the points holder.
  static void onTapjoyFinised(int points);

  // Credits offer-wall points above 0; installed by the layer that owns the save data.
  using PointsCredit = void (*)(int points);
  static void setPointsCredit(PointsCredit credit);

  // Forgets both holders.
  static void clearCallback();
  // Forgets each holder that still holds owner.
  static void clearCallback(TapjoyCallback* owner);

 private:
  static CallbackHolder<TapjoyCallback> sTapjoyCallback;
  static CallbackHolder<TapjoyCallback> sShowTapjoyCallback;
  static PointsCredit sPointsCredit;
};

}  // namespace PlatformIF
