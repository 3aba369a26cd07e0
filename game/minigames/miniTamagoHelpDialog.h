#pragma once

#include "game/ui/NotRemoveDialog.h"

// The memory game's how-to-play picture with a close button.
class miniTamagoHelpDialog : public NotRemoveDialog {
 public:
  static constexpr const char* kPicture = "game_gameexample_bg_00.png";
  static constexpr const char* kCloseNormal = "cancel_off_00.png";
  static constexpr const char* kCloseSelected = "cancel_on_00.png";

  // Attached to the running scene, hidden until shown; null when no scene runs.
  static miniTamagoHelpDialog* create();
  // Sound effect 3 and close; nothing while closing.
  void onClose();

 protected:
  miniTamagoHelpDialog() = default;
  bool init() override;
};
