#pragma once

#include "engine/node/Layer.h"
#include "game/ui/DialogFrame.h"

// A one-shot modal window: shown above the running scene, it dims it, swallows every touch and removes
// itself when closed. Children added to it go into its content layer, which pops in and out.
class DialogBase : public engine::Layer {
 public:
  using engine::Layer::addChild;
  static constexpr int kShowZOrder = 1000;

  // Attaches the dialog to the running scene at z-order 1000 and pops the content in over 0.25 s. Does
  // nothing while the dialog is attached and not closing, or when no scene runs.
  virtual void show();
  // Sets the closing flag and removes the dialog (with clean-up), at once or after the content has shrunk.
  virtual void close();

  void setIsCloseAction(bool on) { mIsCloseAction = on; }
  void setIsShowBgColor(bool on) { mIsShowBgColor = on; }
  bool isClosing() const { return mIsClosing; }
  engine::Layer* getContentLayer() const { return mFrame.content(); }
  engine::LayerColor* getBgColorLayer() const { return mFrame.dim(); }

  // Into the content layer.
  void addChild(engine::Node* child, int localZOrder, int tag) override;
  // Always claims: the dialog swallows every touch while it is in the scene.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  DialogBase() = default;
  bool init() override;

 private:
  DialogFrame mFrame;
  bool mIsClosing = false;
  bool mIsCloseAction = true;
  bool mIsShowBgColor = true;
};
