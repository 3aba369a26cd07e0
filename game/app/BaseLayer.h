#pragma once

#include "engine/event/EventKeyboard.h"
#include "engine/node/Layer.h"
#include "game/platform/AppFinishedCallback.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Sprite;
}  // namespace engine

// The root layer of every scene: the back key asks the Java side whether to quit, the quit dialog's
// answers end, stay or go home, and an optional banner placeholder stands where the platform banner
// shows. A layer that goes away while the quit dialog is up withdraws itself from it.
class BaseLayer : public engine::Layer, public PlatformIF::AppFinishedCallback {
 public:
  static constexpr int kAdZOrder = 0xFFFF;

  ~BaseLayer() override;

  using engine::Layer::init;
  // The engine layer's initialisation and the back-key listener; withAd adds "ad_empty_00.png" with its
  // bottom-left corner at the origin, above the rest of the scene.
  virtual bool init(bool withAd);
  // Shows or hides the placeholder and the platform banner; nothing without a placeholder.
  virtual void adSet(bool show);
  // The placeholder's height, 0 without one.
  float getAdHeight() const;
  engine::Sprite* getAdPlaceholder() const { return mAdPlaceholder; }
  void setKeyEventEnabled(bool enabled);

  // Quit: notifications as on finishing, the save if it is dirty, then the engine ends.
  void onAppFinished() override;
  // Stay: the cancel sound.
  void onAppFinishedCancel() override;
  // Home: notifications as on finishing and the save if it is dirty; the app keeps running.
  void onClickHomeButton() override;

  // The back key (code 6): the decision sound, then the exit offer popup when the network is up, else the
  // quit confirmation; other keys are ignored.
  void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

 protected:
  BaseLayer() = default;

 private:
  engine::Sprite* mAdPlaceholder = nullptr;
  engine::EventListenerKeyboard* mKeyListener = nullptr;
};
