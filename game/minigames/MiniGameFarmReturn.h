#pragma once

// The way back from the farm's mini-games: the player's music, the loaders released, then the farm scene
// replaces the running one without a transition.
class MiniGameFarmReturn {
 public:
  static void leave();
};
