#pragma once

namespace engine {

// What the desktop window reports, in window pixels (origin top-left). The mouse is one finger.
class WindowListener {
 public:
  virtual ~WindowListener();
  virtual void onTouchBegan(float x, float y) = 0;
  virtual void onTouchMoved(float x, float y) = 0;
  virtual void onTouchEnded(float x, float y) = 0;
  // Escape, Backspace or the system back key.
  virtual void onBackKey() = 0;
  // Minimised, and restored again.
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
  // The window was closed.
  virtual void onQuit() = 0;
};

}  // namespace engine
