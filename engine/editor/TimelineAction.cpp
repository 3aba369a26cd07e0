/*
 * Plays a timeline on a widget tree by advancing a fractional frame position and writing the
 * sampled poses to the bound widgets. play rewinds and registers with ActionManagerEx, and step
 * then turns elapsed seconds into frames, wrapping or finishing at the end. A finished timeline
 * starts its end action on the root, and later steps drive that action. The root, the bound
 * widgets and the end action stay retained until invalidate releases them.
 */
#include "engine/editor/TimelineAction.h"

#include <algorithm>
#include <cmath>

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Create.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/KeyframeSampler.h"
#include "engine/node/Node.h"

namespace engine {

namespace {

// Frames built from sixtieths of a second do not add up exactly; a timeline due within this margin ends.
const double kFrameEpsilon = 1e-4;

}  // namespace

TimelineAction* TimelineAction::create(const TimelineDesc& desc, Node* root,
                                       const std::map<std::string, Node*>& widgetsByName) {
  if (!root) return nullptr;
  return createWith(new TimelineAction(), [&](TimelineAction* timeline) {
    timeline->mName = desc.name;
    // At least one frame and a positive unit time are required, since step divides by both.
    timeline->mFrames = std::max(1, desc.frames);
    timeline->mUnitTime = desc.unitTime > 0 ? desc.unitTime : 1.0f / 60;
    timeline->mLoop = desc.loop;
    timeline->mRoot = root;
    root->retain();
    for (const TrackDesc& track : desc.tracks) {
      auto found = widgetsByName.find(track.target);
      if (found == widgetsByName.end()) continue;
      Node* widget = found->second;
      // One retain per binding, matched by one release in invalidate, even when several tracks
      // share a widget.
      widget->retain();
      timeline->mBindings.push_back({widget, track.keyframes});
    }
  });
}

TimelineAction::~TimelineAction() {
  invalidate();
}

// Clears each pointer and list after releasing it, so a second call, such as the destructor's,
// releases nothing twice.
void TimelineAction::invalidate() {
  mPlaying = false;
  if (mEndAction) {
    if (mEndActionRunning) mEndAction->stop();
    mEndAction->release();
    mEndAction = nullptr;
  }
  mEndActionRunning = false;
  for (Binding& binding : mBindings) binding.widget->release();
  mBindings.clear();
  if (mRoot) {
    mRoot->release();
    mRoot = nullptr;
  }
}

void TimelineAction::play() {
  if (!isValid()) return;
  mCurrent = 0;
  // Makes the next step show frame 0 without adding its dt, so the start is not cut short.
  mFreshStep = true;
  mFirstTick = Director::getInstance()->getScheduler()->firstTickForNewWork();
  mPlaying = true;
  apply(0);
  ActionManagerEx::getInstance()->addActive(this);
}

void TimelineAction::setEndAction(FiniteTimeAction* action) {
  if (!isValid() || action == mEndAction) return;
  if (action) action->retain();
  if (mEndAction) {
    if (mEndActionRunning) mEndAction->stop();
    mEndAction->release();
  }
  mEndActionRunning = false;
  mEndAction = action;
}

void TimelineAction::stop() {
  mPlaying = false;
}

void TimelineAction::pause() {
  mPlaying = false;
}

void TimelineAction::setUnitTime(float seconds) {
  if (seconds > 0 && std::isfinite(seconds)) mUnitTime = seconds;
}

void TimelineAction::jumpToTime(float frame) {
  if (!isValid() || !std::isfinite(frame)) return;
  // Clamps to the timeline without changing whether it plays; a playing timeline continues from
  // here.
  mCurrent = std::min(std::max(0.0, static_cast<double>(frame)), static_cast<double>(mFrames));
  apply(mCurrent);
}

void TimelineAction::step(float dt) {
  if (!isValid()) return;
  // The end action may replay or stop this timeline and may drop the last outside reference.
  retain();
  // Runs before the frames advance, so an end action started later in this step does not also
  // receive this dt.
  if (mEndActionRunning) {
    FiniteTimeAction* action = mEndAction;
    action->retain();
    action->step(dt);
    // Stepping may have replaced or stopped the action, so it is finished here only if still
    // current and running. The local retain keeps the pointer usable either way.
    if (mEndAction == action && mEndActionRunning && action->isDone()) {
      mEndActionRunning = false;
      action->stop();
    }
    action->release();
  }
  if (mPlaying) {
    if (mFreshStep) {
      mFreshStep = false;
    } else {
      // With 1/60 second per frame, a dt of 0.05 advances 3 frames.
      mCurrent += dt / mUnitTime;
    }
    if (mCurrent + kFrameEpsilon < mFrames) {
      apply(mCurrent);
    } else if (mLoop) {
      // Keeps the overshoot: 62.5 of 60 frames resumes near 2.5. A position just short of the end,
      // such as 59.99995, wraps to about 0.00005 and snaps to 0.
      mCurrent = std::fmod(mCurrent + kFrameEpsilon, static_cast<double>(mFrames));
      if (mCurrent < kFrameEpsilon) mCurrent = 0;
      apply(mCurrent);
    } else {
      mCurrent = mFrames;
      apply(mCurrent);
      // Cleared before the end action starts, so a replay triggered by that action is not switched
      // off again.
      mPlaying = false;
      startEndAction();
    }
  }
  release();
}

void TimelineAction::startEndAction() {
  if (!mEndAction || !mRoot) return;
  FiniteTimeAction* action = mEndAction;
  action->retain();
  if (mEndActionRunning) action->stop();
  mEndActionRunning = true;
  action->startWithTarget(mRoot);
  // A zero step lets an action with no duration finish at once instead of waiting for the next
  // tick.
  action->step(0);
  if (mEndAction == action && mEndActionRunning && action->isDone()) {
    mEndActionRunning = false;
    action->stop();
  }
  action->release();
}

// Properties that no key carries are absent from the pose and leave the widget's own values alone.
// Colour alpha is not applied; opacity has its own track property.
void TimelineAction::apply(double frame) {
  for (const Binding& binding : mBindings) {
    KeyframeDesc pose = KeyframeSampler::sample(binding.keyframes, static_cast<float>(frame));
    Node* widget = binding.widget;
    if (pose.position) widget->setPosition(pose.position->x, pose.position->y);
    if (pose.scale) widget->setScale(pose.scale->x, pose.scale->y);
    if (pose.rotation) widget->setRotation(*pose.rotation);
    if (pose.opacity) widget->setOpacity(static_cast<uint8_t>(std::lround(*pose.opacity)));
    if (pose.visible) widget->setVisible(*pose.visible);
    if (pose.color) widget->setColor(Color3B(pose.color->r, pose.color->g, pose.color->b));
  }
}

}  // namespace engine
