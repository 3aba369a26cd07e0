#pragma once

#include "engine/node/Layer.h"
#include "game/util/Clock.h"

// A layer that counts a wall-clock duration down: rest = measure + start - now, kept within [0, measure]
// and recomputed at creation and on every frame while counting. The base of the screens' time gauges.
class GaugeBase : public engine::Layer {
 public:
  // Autoreleased; null when initialisation fails.
  static GaugeBase* create(time64 start, time64 measure);

  // Start time (negative values count as 0); turns counting on.
  void setStartTime(time64 t);
  void setMeasureTime(time64 t) { mMeasureTime = t; }
  time64 getMeasureTime() const { return mMeasureTime; }
  time64 getRestTime() const { return mRestTime; }
  bool IsCountDown() const { return mCounting; }

  // Stores the opacity and gives it to the layer and each direct child.
  void setOpacity(uint8_t opacity) override;
  uint8_t getOpacity() const override { return mOpacityValue; }

  void update(float dt) override;

 protected:
  GaugeBase() = default;
  bool initWithTimes(time64 start, time64 measure);
  void updateRestTime();
  // Turns counting off until the next setStartTime.
  void stopCountDown() { mCounting = false; }

 private:
  time64 mRestTime = 0;
  time64 mStartTime = 0;
  time64 mMeasureTime = 0;
  bool mCounting = true;
  uint8_t mOpacityValue = 255;
};
