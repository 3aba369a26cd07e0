#pragma once

#include <functional>

#include "engine/node/Layer.h"
#include "game/ui/SoundTypes.h"

namespace engine {
class LayerColor;
}

// What both dialog bases share: a dim layer behind an inner content layer that pops in and out with a
// spring scale, a swallowing touch listener that asks onTouchBegan, and the closing flag that makes a
// dialog answer once. Children added to it go into the content layer.
class ModalLayer : public engine::Layer {
 public:
  using engine::Layer::addChild;
  static constexpr int kShowZOrder = 1000;
  static constexpr float kPopDuration = 0.25f;
  static constexpr int kDimOpacity = 128;

  void setIsCloseAction(bool on) { mIsCloseAction = on; }
  void setIsShowBgColor(bool on) { mIsShowBgColor = on; }
  bool isClosing() const { return mIsClosing; }
  engine::Layer* getContentLayer() const { return mContent; }
  engine::LayerColor* getBgColorLayer() const { return mDim; }

  // Into the content layer.
  void addChild(engine::Node* child, int localZOrder, int tag) override;

 protected:
  ModalLayer() = default;
  // Adds the black dim layer (opacity 128, z-order -100), the content layer (z-order 0) and the listener.
  bool init() override;
  // Clears the closing flag; the content from scale 0 to 1 over `duration` with a back-out ease; the dim
  // from opacity 0, fading to 128 over 0.25 s when the dim colour is on.
  void popIn(float duration);
  // Sets the closing flag, then `done` at once or, with the close animation, once the content has shrunk
  // to 0 over 0.25 s with a back-in ease (unless shown again meanwhile).
  void popOut(const std::function<void()>& done);
  // Ignored while closing; otherwise plays `se`, runs `answer` and closes.
  void answerOnce(SeType se, const std::function<void()>& answer);
  // The subclass's close.
  virtual void dismiss() = 0;

 private:
  engine::Layer* mContent = nullptr;
  engine::LayerColor* mDim = nullptr;
  bool mIsClosing = false;
  bool mIsCloseAction = true;
  bool mIsShowBgColor = true;
};
