/*
 * Feeds hand-built SDL events to SdlWindow and compares the listener callbacks they cause, in
 * order. Most go straight to dispatch, while the quit event travels through SDL's own queue and
 * pollEvents. The last test requires opening to fail when no display can be reached. Both tests
 * change process-wide environment variables that SDL reads when choosing a video driver.
 */
#include "engine/backends/window/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/window/WindowListener.h"

namespace {

using engine::SdlWindow;

// Flattens each callback into a string, so kind, position and order are checked by one vector
// comparison. Coordinates are cut to whole numbers.
struct Recorder : engine::WindowListener {
  void onTouchBegan(float x, float y) override { add("began", x, y); }
  void onTouchMoved(float x, float y) override { add("moved", x, y); }
  void onTouchEnded(float x, float y) override { add("ended", x, y); }
  void onBackKey() override { events.push_back("back"); }
  void onEnterBackground() override { events.push_back("background"); }
  void onEnterForeground() override { events.push_back("foreground"); }
  void onQuit() override { events.push_back("quit"); }
  void add(const char* what, float x, float y) {
    events.push_back(std::string(what) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  }
  std::vector<std::string> events;
};

// SDL_Event is a union, so the position must go into the member that matches the type: motion for
// moves, button for presses and releases.
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  return e;
}

// Builds a key release, so the test expects the back action when the key comes up.
SDL_Event key(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = code;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(SdlWindow, ShowsFramesAndTurnsInputIntoTouchesKeysAndLifecycle) {
  // The dummy driver needs no display, and it has to be chosen before open starts SDL video.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<SdlWindow> win = SdlWindow::open("test", 8, 4);
  ASSERT_TRUE(win);
  std::vector<uint8_t> frame(8 * 4 * 4, 0);
  for (size_t i = 0; i < frame.size(); i += 4) frame[i] = 200, frame[i + 3] = 255;
  win->present(frame.data(), 8, 4);
  win->present(frame.data(), 3, 3);  // wrong size: ignored

  Recorder r;
  // These eleven events give seven callbacks: the hovering move and the letter key give none, and
  // each repeated minimise or restore is reported once.
  const SDL_Event events[] = {
      mouse(SDL_MOUSEMOTION, 1, 1),  // no button held: not a touch
      mouse(SDL_MOUSEBUTTONDOWN, 2, 3),
      mouse(SDL_MOUSEMOTION, 4, 3),
      mouse(SDL_MOUSEBUTTONUP, 5, 3),
      key(SDLK_ESCAPE),
      key(SDLK_BACKSPACE),
      key(SDLK_a),
      window(SDL_WINDOWEVENT_MINIMIZED),
      window(SDL_WINDOWEVENT_MINIMIZED),
      window(SDL_WINDOWEVENT_RESTORED),
      window(SDL_WINDOWEVENT_RESTORED),
  };
  for (const SDL_Event& e : events) win->dispatch(e, &r);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The queue exists only once SDL is initialised, so this relies on the window opened above.
  SDL_PushEvent(&quit);
  win->pollEvents(&r);

  const std::vector<std::string> expected = {"began 2,3", "moved 4,3",  "ended 5,3",  "back",
                                             "back",      "background", "foreground", "quit"};
  EXPECT_EQ(r.events, expected);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(SdlWindow, NoDisplayMeansNoWindow) {
  const char* display = std::getenv("DISPLAY");
  // Copied first because unsetenv may invalidate the pointer that getenv returned.
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // A leftover dummy driver setting would let the window open without a display.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(SdlWindow::open("test", 8, 8), nullptr);
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
