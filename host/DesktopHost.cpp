/*
 * Runs the game on a desktop, in a window or headless, from start-up to exit status. Set-up goes
 * in a fixed order: writable directory, input script, window, backends, Java side, view, then
 * application launch, and a failure on the way returns early with a non-zero status. Each pass of
 * the main loop then feeds window events and due script commands into the same touch, key and
 * lifecycle handlers, drains Java answers and ticks the director. The handlers reach the game
 * through the view or the application, and the quit handler only sets a flag that the loop tests.
 */
#include "host/DesktopHost.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/Backends.h"
#include "engine/backends/audio/SdlMixerAudioDevice.h"
#include "engine/backends/http/CurlTransport.h"
#include "engine/backends/image/JpegCodec.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/backends/window/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventKeyboard.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/ImageManifest.h"
#include "game/app/DesignSize.h"
#include "host/StartScene.h"

using namespace engine;

namespace {

// A variable set to an empty string counts as unset. With XDG_DATA_HOME unset and HOME "/home/u",
// the directory lies under "/home/u/.local/share/".
std::string defaultWritablePath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/brindo2/";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/brindo2/";
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test must come first: for a text shorter than the tail, the unsigned subtraction
  // would wrap to a huge offset.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost() {
  // The view is still null when run() returned before creating it.
  if (mView) mView->release();
}

// Returns 0 on success, 1 when set-up, launch or the screenshot fails, and 2 for an unreadable
// script or a headless run with nothing to end it.
int DesktopHost::run(const HostOptions& options) {
  const std::string writable = options.writablePath.empty() ? defaultWritablePath() : options.writablePath;
  if (!FileUtils::getInstance()->setWritablePath(writable)) {
    log("host", "cannot use %s as the writable directory", writable.c_str());
    return 1;
  }
  if (!options.scriptPath.empty()) {
    std::string error;
    if (!mScript.load(options.scriptPath, &error)) {
      log("host", "script %s: %s", options.scriptPath.c_str(), error.c_str());
      return 2;
    }
    mHasScript = true;
  }
  if (!options.headless) mWindow = SdlWindow::open("brindo2", options.windowWidth, options.windowHeight);
  // Taken from the window rather than the option, so a window that did not open also makes the run
  // headless, without audio device or frame pacing.
  const bool headless = !mWindow;
  // Without a window, only a frame count or the end of a script bounds the run, so one of them is
  // required. A negative frame count means no limit.
  if (headless && options.frames < 0 && !mHasScript) {
    log("host", "headless runs need --frames or --script");
    return 2;
  }

  Backends::install();
  // Pictures the tree does not ship are drawn at their listed sizes.
  ImageManifest::getInstance()->loadFile(std::string(BRINDO_RESOURCES_DIR) + "/" + ImageManifest::kFileName);
  HttpClient::getInstance()->setTransport(std::make_unique<CurlTransport>());
  if (!headless) AudioEngine::getInstance()->setDevice(std::make_unique<SdlMixerAudioDevice>());
  if (options.useJvm) {
    // The Java side keeps its files beside the library's, as in the app's one sandbox on a phone.
    mJava.start(options.jarPath.empty() ? std::string(BRINDO_HOST_JAR) : options.jarPath,
                FileUtils::getInstance()->getWritablePath());
  } else {
    JavaRuntime::runWithout("running without a JVM (--no-jvm)");
  }

  Director* director = Director::getInstance();
  mView = GLView::create("My Game");
  // Holds the host's own reference, given back in the destructor, as the input handlers use the
  // view throughout the run.
  mView->retain();
  mView->setFrameSize(float(options.windowWidth), float(options.windowHeight));
  mView->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(mView);

  // The view is already set on the director, so launch code can use it. This hook has to create
  // the application that the next line looks up.
  nativeAppInit();
  Application* app = Application::getInstance();
  if (!app) {
    log("host", "the start hook created no application");
    return 1;
  }
  if (app->run() != 0) {
    log("host", "the application did not finish launching");
    return 1;
  }
  if (!options.scene.empty()) {
    // Asked for before the first tick, it wins over the boot scene, which never enters.
    engine::Scene* start = StartScene::create(options.scene);
    if (!start) return 1;
    director->replaceScene(start);
  }

  using Clock = std::chrono::steady_clock;
  auto nextFrame = Clock::now();
  int frame = 0;
  while (!mQuit && !director->isEnded()) {
    // Tested before the tick, so a count of 0 draws nothing and 3 gives exactly three ticks.
    if (options.frames >= 0 && frame >= options.frames) break;
    // With a window, the end of the script does not end the run.
    if (options.frames < 0 && headless && mScript.finished()) break;
    // Input and Java answers are delivered before the tick, so the game sees them in this same
    // frame.
    if (mWindow) mWindow->pollEvents(this);
    if (mHasScript) runScriptCommands();
    mJava.drainAnswers();
    director->mainLoop();
    ++frame;
    // Headless runs skip presenting and sleeping, and so tick as fast as they can.
    if (mWindow) {
      const Framebuffer& fb = Backends::getRenderer()->getFrame();
      mWindow->present(fb.pixels().data(), fb.width(), fb.height());
      // Real-time pacing without catch-up: a late frame moves the schedule.
      const auto interval = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(director->getAnimationInterval()));
      nextFrame += interval;
      const auto now = Clock::now();
      // With a 20 ms interval, a frame due at 100 ms but done at 130 moves the schedule to 130,
      // and the next is due at 150.
      if (nextFrame < now) nextFrame = now;
      std::this_thread::sleep_until(nextFrame);
    }
  }

  int status = 0;
  // Taken after the loop, so it shows the last frame drawn. A failure changes the status but still
  // lets the Java side stop.
  if (!options.screenshotPath.empty() && !writeScreenshot(options.screenshotPath)) status = 1;
  mJava.stop();
  return status;
}

void DesktopHost::runScriptCommands() {
  using Kind = InputScript::Command::Kind;
  for (const InputScript::Command& c : mScript.takeDue()) {
    // Scripts give design coordinates while the touch handlers take frame pixels, as the view
    // expects. Commands without a position are converted too, and the result goes unused.
    const Vec2 pixel = mView->designToFrame(Vec2(c.x, c.y));
    switch (c.kind) {
      case Kind::DOWN:
        onTouchBegan(pixel.x, pixel.y);
        break;
      case Kind::MOVE:
        onTouchMoved(pixel.x, pixel.y);
        break;
      case Kind::UP:
        onTouchEnded(pixel.x, pixel.y);
        break;
      case Kind::BACK:
        onBackKey();
        break;
      case Kind::BACKGROUND:
        onEnterBackground();
        break;
      case Kind::FOREGROUND:
        onEnterForeground();
        break;
      // Nothing to do here.
      case Kind::WAIT:
        break;
    }
  }
}

bool DesktopHost::writeScreenshot(const std::string& path) const {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // Fails when there is no frame to read, for instance after a run of 0 frames.
  if (!Backends::getRenderer()->readPixels(&rgba, &w, &h)) {
    log("host", "no frame was drawn; no screenshot");
    return false;
  }
  PixelImage image{w, h, std::move(rgba)};
  // The suffix alone picks the format, and case matters; any other name is written as PNG.
  const bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");
  const bool ok = jpeg ? JpegCodec::writeFile(image, path) : PngCodec::writeFile(image, path);
  if (ok) log("host", "screenshot written to %s", path.c_str());
  return ok;
}

void DesktopHost::onTouchBegan(float x, float y) {
  // One pointer is simulated: began, moved and ended share id 0, which lets the view match them as
  // one touch.
  const int id = 0;
  mView->handleTouchesBegin(1, &id, &x, &y);
}

void DesktopHost::onTouchMoved(float x, float y) {
  const int id = 0;
  mView->handleTouchesMove(1, &id, &x, &y);
}

void DesktopHost::onTouchEnded(float x, float y) {
  const int id = 0;
  mView->handleTouchesEnd(1, &id, &x, &y);
}

void DesktopHost::onBackKey() {
  // Only the release is sent, so a listener waiting for a key press gets nothing from the back
  // key.
  mView->handleKeyReleased(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
}

void DesktopHost::onEnterBackground() {
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void DesktopHost::onEnterForeground() {
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void DesktopHost::onQuit() {
  // The current pass of the loop still finishes, and a requested screenshot is still written.
  mQuit = true;
}
