#pragma once

namespace swutil {

// A millisecond stopwatch on the game's wall clock.
class Timer {
 public:
  static Timer* getInstance();
  static void deleteInstance();
  ~Timer();

  // Starts counting from now.
  void reset();
  // Milliseconds since the start.
  int getMSec() const;
  // The same value as getMSec() (milliseconds).
  int getSec() const;

 private:
  Timer();
  static int nowMSec();

  int mStart;
};

}  // namespace swutil
