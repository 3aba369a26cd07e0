/*
 * Owns one reference to a timeline and gives it up, silenced and stopped, on replacement or
 * destruction.
 */
#include "game/ui/TimelineHold.h"

#include "engine/editor/TimelineAction.h"

TimelineHold::~TimelineHold() {
  withdraw();
}

void TimelineHold::hold(engine::TimelineAction* timeline) {
  // Retained before the old one is released, so passing the timeline already held cannot destroy
  // it.
  if (timeline) timeline->retain();
  withdraw();
  mTimeline = timeline;
}

void TimelineHold::withdraw() {
  if (!mTimeline) return;
  mTimeline->setEndAction(nullptr);
  mTimeline->stop();
  mTimeline->release();
  mTimeline = nullptr;
}
