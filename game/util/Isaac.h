#pragma once

#include <cstdint>

// Bob Jenkins' ISAAC random number generator (32-bit words).
class Isaac {
 public:
  static constexpr int kSize = 256;

  // Seed words read by randinit(true); results of isaac() afterwards.
  std::uint32_t randrsl[kSize] = {};

  // Initialises the state, from randrsl when useSeed is true, and runs isaac() once.
  void randinit(bool useSeed);
  // Produces the next kSize results into randrsl.
  void isaac();
  // The next single result, taking randrsl from its end and refilling it when used up.
  std::uint32_t next();

 private:
  std::uint32_t mMem[kSize] = {};
  std::uint32_t mA = 0, mB = 0, mC = 0;
  int mCount = 0;
};
