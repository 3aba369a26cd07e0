#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// Stand-in for the ad SDK's engine module: one banner whose state it keeps, placed through the Java class
// "net/nend/NendModule/NendModule", and the custom event it raises for ad events.
class NendModule {
 public:
  // The custom event raised for every ad event; its user data points to an AdEvent.
  static constexpr const char* kDelegateEvent = "NENDVIEW_DELEGATE_NOTIFICATION";
  enum AdEvent : int {
    AdEvent_FinishLoad = 0,
    AdEvent_ReceiveAd = 1,
    AdEvent_FailToReceiveAd = 2,
    AdEvent_ClickAd = 3,
  };

  struct State {
    bool created = false;
    bool shown = false;
    bool paused = false;
    std::string apiKey;
    std::string spotId;
    Size size;
    Vec2 position;  // frame pixels, y down from the top of the frame
  };

  // The point in frame pixels that centres an object of width pixels horizontally, at designY (design
  // points up from the bottom of the design area) turned into pixels down from the top of the frame by
  // the view. (0, 0) when there is no view.
  static Vec2 getCenterHolPosition(float width, float designY);
  // Creates the banner through Java createAdView at the centred position; nothing happens when the Java
  // method is missing. A created banner raises the event with AdEvent_FinishLoad.
  static void createNADViewCenterHol(const std::string& apiKey, const std::string& spotId, float width,
                                     float height, float designY);
  // Moves the banner through Java setPosition; nothing happens when the Java method is missing.
  static void setPositionY(float width, float designY);

  static void showNADView();
  static void hideNADView();
  static void pause();
  static void resume();
  // Forgets the banner.
  static void release();

  // The SDK's report of an ad event: raised as the custom event on the engine thread.
  static void notifyAdEvent(AdEvent event);

  static const State& getState();
  static void resetForTest();
};

}  // namespace engine
