#pragma once

#include "engine/node/Layer.h"
#include "game/ui/DialogFrame.h"

// A modal window that a screen creates once and shows and hides again and again. It attaches itself to
// the running scene at creation and stays there; it dims the scene and swallows touches only while
// visible. Children added to it go into its content layer.
class NotRemoveDialog : public engine::Layer {
 public:
  using engine::Layer::addChild;
  static constexpr int kShowZOrder = 1000;

  // Sound effect 4; visible; the content pops in over `duration`, the dim fades in over 0.25 s.
  void show(float duration);
  // Sets the closing flag and hides the dialog, at once or after the content has shrunk.
  void close();

  void setIsCloseAction(bool on) { mIsCloseAction = on; }
  void setIsShowBgColor(bool on) { mIsShowBgColor = on; }
  bool isClosing() const { return mIsClosing; }
  engine::Layer* getContentLayer() const { return mFrame.content(); }
  engine::LayerColor* getBgColorLayer() const { return mFrame.dim(); }

  // Into the content layer.
  void addChild(engine::Node* child, int localZOrder, int tag) override;
  // Claims (and so swallows) a touch only while the dialog is visible.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  NotRemoveDialog() = default;
  // Fails when no scene is running, since the dialog lives in the running scene.
  bool init() override;

 private:
  DialogFrame mFrame;
  bool mIsClosing = false;
  bool mIsCloseAction = true;
  bool mIsShowBgColor = true;
};
