#pragma once

#include "game/ui/ModalLayer.h"

// A one-shot modal window: shown above the running scene, it dims it, swallows every touch and removes
// itself when closed.
class DialogBase : public ModalLayer {
 public:
  // Attaches the dialog to the running scene at z-order 1000 and pops the content in over 0.25 s. Does
  // nothing while the dialog is attached and not closing, or when no scene runs.
  virtual void show();
  // Sets the closing flag and removes the dialog (with clean-up), at once or after the content has shrunk.
  virtual void close();

  // Always claims: the dialog swallows every touch while it is in the scene.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  DialogBase() = default;
  // Invisible and not attached until shown.
  bool init() override;
  void dismiss() override { close(); }
};
