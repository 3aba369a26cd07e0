/*
 * Builds the gauge's parts and redraws them from the remaining time on each update. The base class
 * updates first, then its rest time feeds both label and bar. An empty bar ends the count, and
 * further updates return at once until counting starts again.
 */
#include "game/boil/TimeGauge.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"

TimeGauge* TimeGauge::create(time64 start, time64 measure, const engine::Color3B& barColor) {
  return engine::createWith(new TimeGauge(),
                            [&](TimeGauge* g) { return g->initGauge(start, measure, barColor); });
}

TimeGauge* TimeGauge::create(time64 start, time64 measure) {
  return create(start, measure, engine::Color3B::WHITE);
}

bool TimeGauge::initGauge(time64 start, time64 measure, const engine::Color3B& barColor) {
  if (!initWithTimes(start, measure)) return false;
  engine::Sprite* frame = engine::Sprite::create(kFrameImage);
  frame->setPosition(0, 0);
  addChild(frame, 0);

  mBar = engine::Sprite::create(kBarImage);
  mBar->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
  // Anchored at its left edge, 3 units inside the frame, the bar shrinks towards the left.
  mBar->setPosition(3 - frame->getContentSize().width / 2, 0);
  mBar->setScaleX(kBarScaleStart);
  mBar->setColor(barColor);
  addChild(mBar, 2);

  mLabel = engine::Label::createWithSystemFont("00:00:00", kFont, 20);
  mLabel->setColor(engine::Color3B::BLACK);
  mLabel->setPosition(0, 20);
  addChild(mLabel, 5);
  return true;
}

void TimeGauge::update(float dt) {
  if (!IsCountDown()) return;
  GaugeBase::update(dt);
  const time64 rest = getRestTime();
  char text[32];
  std::snprintf(text, sizeof text, "%01d:%02d:%02d", static_cast<int>(rest / 3600),
                static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  mLabel->setString(text);
  const time64 measure = getMeasureTime();
  // With 30 left of 120 the scale is 30 * 5.5 / 120 = 1.375. A measure of 0 or less counts as
  // empty, which avoids dividing by zero.
  const double scale =
      measure > 0 ? static_cast<double>(rest) * kBarScaleFull / static_cast<double>(measure) : 0;
  if (scale <= 0) {
    mBar->setScaleX(0);
    mBar->setVisible(false);
    stopCountDown();
  } else {
    mBar->setScaleX(static_cast<float>(scale));
    mBar->setVisible(true);
  }
}
