/*
 * Keeps the state of a single ad banner in sState and passes its creation and moves on to a Java
 * class. Positions are computed in frame pixels first, then sent to Java, and recorded only if
 * that call succeeds. Showing, hiding, pausing, resuming and releasing change the recorded state
 * alone. Ad events leave through the director's event dispatcher.
 */
#include "engine/ads/NendModule.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GLView.h"

namespace engine {

namespace {

constexpr const char* kClass = "net/nend/NendModule/NendModule";

NendModule::State sState;

}  // namespace

Vec2 NendModule::getCenterHolPosition(float width, float designY) {
  const GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) return Vec2::ZERO;
  // A 640 pixel wide frame and a 320 pixel wide banner give x = 160; a banner wider than the frame
  // gets a negative x.
  return Vec2((view->getFrameSize().width - width) / 2, view->designToFrame(Vec2(0, designY)).y);
}

void NendModule::createNADViewCenterHol(const std::string& apiKey, const std::string& spotId, float width,
                                        float height, float designY) {
  const Vec2 at = getCenterHolPosition(width, designY);
  if (!JniHelper::callStaticVoidMethod(kClass, "createAdView", "(Ljava/lang/String;Ljava/lang/String;FFFF)V",
                                       apiKey, spotId, width, height, at.x, at.y)) {
    return;
  }
  sState.created = true;
  sState.apiKey = apiKey;
  sState.spotId = spotId;
  sState.size = Size(width, height);
  sState.position = at;
  // Raised last, so a listener that reads getState already sees the new banner.
  notifyAdEvent(AdEvent_FinishLoad);
}

// The width serves only to centre the banner again; the recorded size stays as it was.
void NendModule::setPositionY(float width, float designY) {
  const Vec2 at = getCenterHolPosition(width, designY);
  if (!JniHelper::callStaticVoidMethod(kClass, "setPosition", "(FF)V", at.x, at.y)) return;
  sState.position = at;
}

void NendModule::showNADView() {
  sState.shown = true;
}
void NendModule::hideNADView() {
  sState.shown = false;
}
void NendModule::pause() {
  sState.paused = true;
}
void NendModule::resume() {
  sState.paused = false;
}
void NendModule::release() {
  sState = State();
}

void NendModule::notifyAdEvent(AdEvent event) {
  // Listeners get a pointer to a constant that outlives the dispatch.
  static const AdEvent kEvents[] = {AdEvent_FinishLoad, AdEvent_ReceiveAd, AdEvent_FailToReceiveAd,
                                    AdEvent_ClickAd};
  // The event value doubles as the table index, so kEvents must keep the order of the enum; values
  // outside it are dropped.
  const int index = static_cast<int>(event);
  if (index < 0 || index >= static_cast<int>(sizeof kEvents / sizeof kEvents[0])) return;
  if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
    dispatcher->dispatchCustomEvent(kDelegateEvent, const_cast<AdEvent*>(&kEvents[index]));
}

const NendModule::State& NendModule::getState() {
  return sState;
}
void NendModule::resetForTest() {
  sState = State();
}

}  // namespace engine
