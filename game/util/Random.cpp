/*
 * Draws come from the system generators unless a replacement source is installed, and each draw
 * checks for one. Until seedOnce has run, lrand48 repeats the same sequence in every process.
 */
#include "game/util/Random.h"

#include <cstdlib>

namespace {
std::function<long()> sLrand48;
std::function<std::uint32_t()> sArc4random;
}  // namespace

float Random::uniform() {
  long v = sLrand48 ? sLrand48() : lrand48();
  // 2^-31: every value of lrand48 maps below 1.0 before rounding; clamp the one case rounding reaches 1.
  float f = static_cast<float>(v) * (1.0f / 2147483648.0f);
  // A v of 2147483647 becomes 2^31 as a float and the product exactly 1; the constant is the
  // largest float below 1.
  return f < 1.0f ? f : 0.99999994f;
}

std::uint32_t Random::arc4random() {
  return sArc4random ? sArc4random() : ::arc4random();
}

std::uint32_t Random::pick(std::uint32_t n) {
  return n == 0 ? 0 : arc4random() % n;
}

void Random::seedOnce() {
  static bool seeded = false;
  if (seeded) return;
  seeded = true;
  srand48(static_cast<long>(::arc4random()));
}

void Random::setLrand48ForTest(std::function<long()> source) {
  sLrand48 = std::move(source);
}

void Random::setArc4randomForTest(std::function<std::uint32_t()> source) {
  sArc4random = std::move(source);
}
