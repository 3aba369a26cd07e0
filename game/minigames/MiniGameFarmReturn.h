#pragma once

// The way back from the farm's mini-games: the player's music, the loaders released, then the farm scene
// replaces the running one without a transition.
class MiniGameFarmReturn {
 public:
  // Does nothing but log while the farm scene is not linked in.
  static void leave();
};
