#pragma once

#include "game/ui/NotRemoveDialog.h"

// The farm's help picture with a cancel button.
class YokeijoHelpDialog : public NotRemoveDialog {
 public:
  // Attached to the running scene, hidden until shown; null when no scene runs.
  static YokeijoHelpDialog* create();
  // Pops the picture in over 0.25 s.
  void show() { NotRemoveDialog::show(kPopDuration); }
  void onClickCancel();

 protected:
  YokeijoHelpDialog() = default;
  bool init() override;
};
