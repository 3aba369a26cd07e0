#pragma once

#include <string>
#include <vector>

// A replayable list of touches and key presses for headless runs. One command a line, '#' starts a
// comment; points are design points (the game's design size, origin bottom-left):
//   wait N        let N frames pass
//   down X Y      finger down        move X Y    finger moves        up X Y    finger up
//   tap X Y       down, one frame, up
//   back          the back key
//   background    the app goes to the background      foreground    and comes back
class InputScript {
 public:
  struct Command {
    enum class Kind { WAIT, DOWN, MOVE, UP, BACK, BACKGROUND, FOREGROUND };
    Kind kind;
    float x = 0, y = 0;
    int frames = 0;
  };

  // Returns false with "line N: why" in `error` for a line it does not understand.
  bool parse(const std::string& text, std::string* error);
  bool load(const std::string& path, std::string* error);

  // The commands due before the next frame, in order; the script then waits as it says.
  std::vector<Command> takeDue();
  bool finished() const { return mNext >= mCommands.size() && mWaiting == 0; }

 private:
  std::vector<Command> mCommands;
  size_t mNext = 0;
  int mWaiting = 0;
};
