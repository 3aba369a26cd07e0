#pragma once

// Puts every screen's scene into the tables of the layers below that open them (the menu bar's buttons, the
// duck's entrance window, the quest dialog's list button), which need none of the screens' headers.
class GameScenes {
 public:
  // Registers every scene; called once when the library is loaded, and by tests that walk between screens.
  static void install();
};
