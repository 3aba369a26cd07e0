/*
 * Runs the desktop window through SDL. open() checks for a display, starts the video subsystem and
 * creates the window, giving back null if any step fails so the caller can go on without one.
 * After that present() copies finished frames to the screen and pollEvents() drains SDL's queue
 * through dispatch(). Two flags there, for the held button and the minimised state, keep the
 * listener's calls in matched pairs.
 */
#include "engine/backends/window/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/backends/window/WindowListener.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

bool hasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;  // an explicit driver (offscreen, dummy) needs no display
  // A variable that is set but empty counts as no display.
  return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
         (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
  if (!hasDisplay()) {
    log("window", "no display; running without a window");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log("window", "no video: %s; running without a window", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_SHOWN);
  if (!window) {
    log("window", "cannot open a window: %s", SDL_GetError());
    // Balances the successful SDL_InitSubSystem above; once an SdlWindow exists, its destructor
    // does this instead.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, width, height));
}

SdlWindow::SdlWindow(SDL_Window* window, int width, int height)
    : mWindow(window), mWidth(width), mHeight(height) {}

SdlWindow::~SdlWindow() {
  // The window has to go while the video subsystem that owns it is still running.
  SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(const uint8_t* rgba, int width, int height) {
  if (!rgba || width != mWidth || height != mHeight) return;
  // Fetched for every frame because SDL can replace the window surface, and the window owns it, so
  // it is not freed here.
  SDL_Surface* target = SDL_GetWindowSurface(mWindow);
  if (!target) return;
  // Wraps the caller's pixels without copying. The cast only satisfies SDL's signature, as the
  // blit just reads them, and SDL_FreeSurface later frees the wrapper and leaves the pixels alone.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!frame) return;
  SDL_BlitSurface(frame, nullptr, target, nullptr);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(mWindow);
}

void SdlWindow::pollEvents(WindowListener* listener) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatch(event, listener);
}

void SdlWindow::dispatch(const SDL_Event& event, WindowListener* listener) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Only the left button acts as the finger, and a second press while it is held is ignored,
      // so a touch never begins twice.
      if (event.button.button != SDL_BUTTON_LEFT || mMouseDown) break;
      mMouseDown = true;
      listener->onTouchBegan(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement with no button held is hovering, which has no touch equivalent.
      if (mMouseDown)
        listener->onTouchMoved(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release with no recorded press is dropped, so onTouchEnded always follows an
      // onTouchBegan.
      if (event.button.button != SDL_BUTTON_LEFT || !mMouseDown) break;
      mMouseDown = false;
      listener->onTouchEnded(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      // Acts on key-up, so auto-repeat while the key is held does not send several back presses.
      if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) listener->onBackKey();
      break;
    }
    case SDL_WINDOWEVENT:
      // The flag drops repeats and the SHOWN event of a newly opened window, so foreground is
      // reported only after background.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !mMinimised) {
        mMinimised = true;
        listener->onEnterBackground();
      } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                  event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                 mMinimised) {
        mMinimised = false;
        listener->onEnterForeground();
      }
      break;
    case SDL_QUIT:
      listener->onQuit();
      break;
    default:
      break;
  }
}

}  // namespace engine
