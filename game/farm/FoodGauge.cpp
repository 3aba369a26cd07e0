/*
 * Draws the food count-down from five sprites and drives it from update. While time is left the
 * bar is scaled to the remaining share; when that reaches 0 mFoodOut is set, the finish callable
 * runs and later updates go to blink until setStartTime clears the flag.
 */
#include "game/farm/FoodGauge.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/math/Vec2.h"
#include "engine/node/Sprite.h"

namespace {
struct Part {
  const char* image;
  float x;
  int z;
  uint8_t opacity;
};
// Bar background, bar, frame and the two blink overlays.
const Part kParts[] = {{"ykj_food_gauge_01.png", 0, 1, 255},
                       {"ykj_food_gauge_00.png", 5, 2, 255},
                       {"ykj_food_frame_02.png", 0, 3, 255},
                       {"ykj_food_frame_01.png", 0, 4, 0},
                       {"ykj_food_frame_00.png", 0, 5, 0}};
// Indices into kParts, so moving an entry there means changing these.
constexpr int kBarPart = 1, kFirstBlinkPart = 3;
}  // namespace

FoodGauge* FoodGauge::create(time64 start, time64 measure) {
  return engine::createWith(new FoodGauge(), [&](FoodGauge* g) { return g->initGauge(start, measure); });
}

bool FoodGauge::initGauge(time64 start, time64 measure) {
  if (!initWithTimes(start, measure)) return false;
  engine::Sprite* sprites[5] = {};
  for (int i = 0; i < 5; ++i) {
    sprites[i] = engine::Sprite::create(kParts[i].image);
    // Anchored at the left edge, so scaling shrinks the bar towards its left end.
    sprites[i]->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    sprites[i]->setPosition(kParts[i].x, 0);
    sprites[i]->setOpacity(kParts[i].opacity);
    addChild(sprites[i], kParts[i].z);
  }
  mBar = sprites[kBarPart];
  mBlink[0] = sprites[kFirstBlinkPart];
  mBlink[1] = sprites[kFirstBlinkPart + 1];
  mBar->setScaleX(ratio());
  return true;
}

void FoodGauge::setStartTime(time64 t) {
  GaugeBase::setStartTime(t);
  mFoodOut = false;
  mBlinkTimer = 0;
}

// With 900 left of 3600 this gives 0.25; the check keeps a measure of 0 from being divided by.
float FoodGauge::ratio() const {
  if (getMeasureTime() <= 0) return 0;
  return static_cast<float>(getRestTime()) / static_cast<float>(getMeasureTime());
}

void FoodGauge::update(float dt) {
  if (mFoodOut) {
    blink(dt);
    return;
  }
  mBlink[0]->setOpacity(0);
  mBlink[1]->setOpacity(0);
  GaugeBase::update(dt);
  const float share = ratio();
  if (share > 0) {
    mBar->setVisible(true);
    mBar->setScaleX(share);
    return;
  }
  mBar->setVisible(false);
  mBar->setScaleX(0);
  // Set before the callable runs, so a callable that restarts the gauge is not undone afterwards.
  mFoodOut = true;
  mBlinkTimer = 0;
  if (mFinishCallback) mFinishCallback();
}

// Four ramps of 0.1 s: the first overlay in and out, then the second in and out. At t = 0.05 the
// first overlay has half opacity, 127.
void FoodGauge::blink(float dt) {
  mBlinkTimer += dt;
  if (mBlinkTimer >= kBlinkCycle) mBlinkTimer = 0;
  const float t = mBlinkTimer;
  auto opacity = [](float share) {
    return static_cast<uint8_t>(255 * std::min(1.0f, std::max(0.0f, share)));
  };
  if (t < 0.1f) {
    mBlink[0]->setOpacity(opacity(10 * t));
  } else if (t < 0.2f) {
    mBlink[0]->setOpacity(opacity(1 - 10 * (t - 0.1f)));
  } else if (t < 0.3f) {
    mBlink[1]->setOpacity(opacity(10 * (t - 0.2f)));
  } else {
    mBlink[1]->setOpacity(opacity(1 - 10 * (t - 0.3f)));
  }
}
