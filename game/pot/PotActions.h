#pragma once

namespace engine {
class ActionInterval;
}

// Endless little motions the collection screens share. Each call makes a new action.
class PotActions {
 public:
  // The "new" badge's pulse: up to 1.2 while rising 4, then back, forever.
  static engine::ActionInterval* newBadgePulse();
  // A pointer's bob: down 16 and back in 0.25 s each, forever.
  static engine::ActionInterval* pointerBob();
  // A pulsing glow behind an event's pot: 1.7 to 2.0 and back in 0.3 s each, forever.
  static engine::ActionInterval* glowPulse();
  static constexpr float kGlowScale = 1.7f;
};
