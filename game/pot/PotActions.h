#pragma once

#include <functional>

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

// Endless little motions the collection screens share. Each call makes a new action.
class PotActions {
 public:
  // The "new" badge's pulse: up to 1.2 while rising 4, then back, forever.
  static engine::ActionInterval* newBadgePulse();
  // A pointer's bob: up 16 and back in 0.25 s each, forever.
  static engine::ActionInterval* pointerBob();
  // A pulsing glow behind an event's pot: 1.7 to 2.0 and back in 0.3 s each, forever.
  static engine::ActionInterval* glowPulse();
  static constexpr float kGlowScale = 1.7f;
  // A window-sized white layer over `parent` at `z` fading in over `duration`, then `then`.
  static void fadeToWhite(engine::Node* parent, int z, float duration, const std::function<void()>& then);
};
