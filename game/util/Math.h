#pragma once

#include <vector>

namespace swutil {

// Random numbers (from Random::arc4random) and angles.
class Math {
 public:
  static Math* getInstance();
  static void deleteInstance();
  ~Math();

  // A random int between the bounds, both included (in the order given or not).
  int getRandomInt(int a, int b);
  // a + (b - a) * u with u uniform in [0, 1); stays below b when a < b.
  float getRandomFloat(float a, float b);
  // The first index whose running sum of weights exceeds a draw in [0, 100); -1 when none does.
  int getRandomValueIndex(const std::vector<float>& weights);
  // True with the given chance in percent.
  bool chackRate(float percent);
  // The angle of (x, y) from the x axis: acos in radians (0 to pi), 0 for (0, 0).
  float getAngleRadian(float x, float y);
  // The same in degrees over the full turn (0 to 360), 0 for (0, 0).
  float getAngleDegree(float x, float y);

 private:
  Math();
};

}  // namespace swutil
