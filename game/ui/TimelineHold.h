#pragma once

namespace engine {
class TimelineAction;
}

// Keeps a timeline that a screen plays later, and withdraws it when the screen goes: its end action (which
// usually calls back into the screen) is cleared and it stops, even when the loaders are not released.
class TimelineHold {
 public:
  TimelineHold() = default;
  ~TimelineHold();
  TimelineHold(const TimelineHold&) = delete;
  TimelineHold& operator=(const TimelineHold&) = delete;

  // Holds `timeline` (null holds nothing), letting go of the one held before.
  void hold(engine::TimelineAction* timeline);
  engine::TimelineAction* get() const { return mTimeline; }

 private:
  void withdraw();

  engine::TimelineAction* mTimeline = nullptr;
};
