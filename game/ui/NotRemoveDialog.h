#pragma once

#include "game/ui/ModalLayer.h"

// A modal window that a screen creates once and shows and hides again and again. It attaches itself to
// the running scene at creation and stays there; it swallows touches only while visible.
class NotRemoveDialog : public ModalLayer {
 public:
  // Sound effect 4; visible; the content pops in over `duration`, the dim fades in over 0.25 s.
  void show(float duration);
  // Sets the closing flag and hides the dialog, at once or after the content has shrunk.
  void close();

  // Claims (and so swallows) a touch only while the dialog is visible.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  NotRemoveDialog() = default;
  // Fails when no scene is running, since the dialog lives in the running scene.
  bool init() override;
  void dismiss() override { close(); }
};
