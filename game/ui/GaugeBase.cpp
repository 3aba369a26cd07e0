/*
 * Derives the remaining time from the clock on each counted frame instead of summing frame times,
 * so skipped frames cause no drift.
 */
#include "game/ui/GaugeBase.h"

#include <algorithm>

#include "engine/base/Create.h"

GaugeBase* GaugeBase::create(time64 start, time64 measure) {
  return engine::createWith(new GaugeBase(), [&](GaugeBase* g) { return g->initWithTimes(start, measure); });
}

bool GaugeBase::initWithTimes(time64 start, time64 measure) {
  if (!Layer::init()) return false;
  setStartTime(start);
  mMeasureTime = measure;
  setOpacity(255);
  scheduleUpdate();
  updateRestTime();
  return true;
}

void GaugeBase::setStartTime(time64 t) {
  mStartTime = std::max<time64>(t, 0);
  mCounting = true;
}

void GaugeBase::updateRestTime() {
  // With start 100 and measure 60, now 130 gives 30, now 90 gives 70 cut to 60, and now 200 gives
  // 0.
  const time64 rest = mMeasureTime + mStartTime - Clock::now();
  mRestTime = std::max<time64>(0, std::min(rest, mMeasureTime));
}

void GaugeBase::update(float) {
  if (mCounting) updateRestTime();
}

void GaugeBase::setOpacity(uint8_t opacity) {
  mOpacityValue = opacity;
  Layer::setOpacity(opacity);
  for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}
