#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowListener;

// The desktop window: shows frames drawn by the software renderer and turns SDL input into touches,
// the back key and background/foreground changes.
class SdlWindow {
 public:
  // Opens a window of width x height pixels; null (and logged) when there is no display to open it on.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  int width() const { return mWidth; }
  int height() const { return mHeight; }

  // Shows width x height straight RGBA pixels (rows top first); other sizes are ignored.
  void present(const uint8_t* rgba, int width, int height);
  // Hands every pending event to the listener, in order.
  void pollEvents(WindowListener* listener);
  // Translates one event; exposed so tests can feed events without a real display.
  void dispatch(const SDL_Event& event, WindowListener* listener);

 private:
  SdlWindow(SDL_Window* window, int width, int height);

  SDL_Window* mWindow = nullptr;
  int mWidth = 0;
  int mHeight = 0;
  bool mMouseDown = false;
  bool mMinimised = false;
};

}  // namespace engine
