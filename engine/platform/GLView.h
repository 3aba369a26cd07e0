#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

// The window stand-in: a frame size in pixels and the design resolution drawn into it. The design size is
// the game's: the view starts with none and takes what it is given. Under SHOW_ALL the scale is
// min(frame / design) per axis, the design area is centred with bars, and the visible area is the whole
// design area (origin (0, 0)). The window backend feeds input through the handle* operations in frame
// pixels (origin top-left); they are turned into design points and queued for the next tick.
class GLView : public Ref {
 public:
  // Autoreleased. The frame and the design size start empty.
  static GLView* create(const std::string& viewName);

  const std::string& getViewName() const { return mViewName; }
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return mFrameSize; }
  // Ignored unless both sides are positive. A view whose frame is still empty takes the design size as
  // its frame (scale 1).
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return mDesignSize; }
  ResolutionPolicy getResolutionPolicy() const { return mPolicy; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getScaleX() const { return mScaleX; }
  float getScaleY() const { return mScaleY; }
  // Where the design area lies in the frame, in pixels (origin bottom-left).
  const Rect& getViewPortRect() const { return mViewPort; }

  // Design points (origin bottom-left) and frame pixels (origin top-left), under the policy. A rectangle
  // in frame pixels has its origin at its top-left corner; in design points at its bottom-left corner.
  Vec2 designToFrame(const Vec2& point) const;
  Vec2 frameToDesign(const Vec2& pixel) const;
  Rect designToFrame(const Rect& rect) const;
  Rect frameToDesign(const Rect& rect) const;

  void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
  void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
  void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
  void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
  // Key code 6 is the back key.
  void handleKeyReleased(int keyCode);

 private:
  GLView() = default;
  void updateScale();

  std::string mViewName;
  Size mFrameSize;
  Size mDesignSize;
  ResolutionPolicy mPolicy = ResolutionPolicy::SHOW_ALL;
  float mScaleX = 1, mScaleY = 1;
  Rect mViewPort;
};

}  // namespace engine
