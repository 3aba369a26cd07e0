#include "engine/ads/NendModule.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GLView.h"

namespace engine {

namespace {

constexpr const char* kClass = "net/nend/NendModule/NendModule";
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;

NendModule::State sState;

}  // namespace

Vec2 NendModule::getCenterHolPosition(float width, float designY) {
  Size frame(kDesignWidth, kDesignHeight);
  Size design(kDesignWidth, kDesignHeight);
  if (GLView* view = Director::getInstance()->getOpenGLView()) {
    frame = view->getFrameSize();
    design = view->getDesignResolutionSize();
  }
  if (design.width <= 0 || design.height <= 0) return Vec2((frame.width - width) / 2, 0);
  const float scale = std::min(frame.width / design.width, frame.height / design.height);
  const float shownHeight = design.height * scale;
  const float x = (frame.width - width) / 2;
  const float y = shownHeight - designY / design.height * shownHeight + (frame.height - shownHeight) / 2;
  return Vec2(x, y);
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
  notifyAdEvent(AdEvent_FinishLoad);
}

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
