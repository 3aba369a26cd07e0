#pragma once

#include <memory>

#include "engine/backends/window/WindowListener.h"
#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/JavaRuntime.h"

namespace engine {
class GLView;
class SdlWindow;
}  // namespace engine

// The desktop host: window (or none), engine backends, Java side, the application object and the frame
// loop at the director's animation interval.
class DesktopHost : public engine::WindowListener {
 public:
  DesktopHost();
  ~DesktopHost() override;

  // Runs until the game ends, the window closes, the frame count is reached or a headless script is done.
  // Returns the process exit code.
  int run(const HostOptions& options);

  void onTouchBegan(float x, float y) override;
  void onTouchMoved(float x, float y) override;
  void onTouchEnded(float x, float y) override;
  void onBackKey() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  void onQuit() override;

 private:
  void runScriptCommands();
  bool writeScreenshot(const std::string& path) const;

  std::unique_ptr<engine::SdlWindow> mWindow;
  engine::GLView* mView = nullptr;
  JavaRuntime mJava;
  InputScript mScript;
  bool mHasScript = false;
  bool mQuit = false;
};
