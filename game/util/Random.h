#pragma once

#include <cstdint>
#include <functional>

// The two random sources of the game. Tests replace them with scripted sequences.
class Random {
 public:
  // A uniform draw in [0, 1): lrand48() times 2^-31, in single precision.
  static float uniform();
  // A raw 32-bit draw of arc4random().
  static std::uint32_t arc4random();
  // A pick among n items: arc4random() modulo n; 0 when n is 0.
  static std::uint32_t pick(std::uint32_t n);

  // Seeds lrand48 from the system's entropy; called once at start-up.
  static void seedOnce();

  // Test seams: replacements for lrand48 (values in [0, 2^31)) and arc4random; null restores the system's.
  static void setLrand48ForTest(std::function<long()> source);
  static void setArc4randomForTest(std::function<std::uint32_t()> source);
};
