#pragma once

#include "engine/base/Color3B.h"
#include "game/ui/GaugeBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A count-down gauge: a frame, a bar that shrinks with the time left and an "h:mm:ss" label. Counting stops
// when the bar is empty and starts again with a new start time.
class TimeGauge : public GaugeBase {
 public:
  static constexpr const char* kFrameImage = "gauge.png";
  static constexpr const char* kBarImage = "gauge_in.png";
  static constexpr const char* kFont = "HiraKakuProN-W6";
  // Bar x scale at creation and for a full measure while counting.
  static constexpr float kBarScaleStart = 6.0f;
  static constexpr float kBarScaleFull = 5.5f;

  // Autoreleased; null when initialisation fails. Without a colour the bar is white.
  static TimeGauge* create(time64 start, time64 measure, const engine::Color3B& barColor);
  static TimeGauge* create(time64 start, time64 measure);

  engine::Sprite* getBar() const { return mBar; }
  engine::Label* getLabel() const { return mLabel; }

  void update(float dt) override;

 private:
  TimeGauge() = default;
  bool initGauge(time64 start, time64 measure, const engine::Color3B& barColor);

  engine::Sprite* mBar = nullptr;
  engine::Label* mLabel = nullptr;
};
