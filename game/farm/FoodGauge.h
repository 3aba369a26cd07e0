#pragma once

#include <functional>

#include "game/ui/GaugeBase.h"

namespace engine {
class Sprite;
}

// A floor's feed count-down bar. While feed is left the bar shrinks with the remaining share; once it has
// run out the bar hides, the finish callable runs once and the frame blinks until the gauge is restarted.
class FoodGauge : public GaugeBase {
 public:
  using Callback = std::function<void()>;
  static constexpr float kBlinkCycle = 0.4f;

  // Counts down from start + measure seconds; null when the layer cannot be made.
  static FoodGauge* create(time64 start, time64 measure);

  // Called once when the remaining time reaches 0; may be empty.
  void setFinishCallback(const Callback& callback) { mFinishCallback = callback; }
  // Restarts counting from t (feed put down), so the bar shows again and the blinking stops.
  void setStartTime(time64 t);
  // True once the feed has run out, until the next setStartTime.
  bool isFoodOut() const { return mFoodOut; }

  engine::Sprite* getBar() const { return mBar; }
  engine::Sprite* getBlink(int i) const { return mBlink[i]; }

  void update(float dt) override;

 protected:
  FoodGauge() = default;
  bool initGauge(time64 start, time64 measure);

 private:
  // The bar's share of the measured time; 0 for a measure of 0 (no feed).
  float ratio() const;
  void blink(float dt);

  float mBlinkTimer = 0;
  engine::Sprite* mBar = nullptr;
  engine::Sprite* mBlink[2] = {};
  Callback mFinishCallback;
  bool mFoodOut = false;
};
