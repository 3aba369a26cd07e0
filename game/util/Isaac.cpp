/*
 * Generates random words by stirring a 256-word state together with three running values.
 * randinit() fills the state, then next() hands out one batch of results and calls isaac() for
 * another when it runs out.
 */
#include "game/util/Isaac.h"

namespace {

// clang-format off
void mix(std::uint32_t (&v)[8]) {
  v[0] ^= v[1] << 11; v[3] += v[0]; v[1] += v[2];
  v[1] ^= v[2] >> 2;  v[4] += v[1]; v[2] += v[3];
  v[2] ^= v[3] << 8;  v[5] += v[2]; v[3] += v[4];
  v[3] ^= v[4] >> 16; v[6] += v[3]; v[4] += v[5];
  v[4] ^= v[5] << 10; v[7] += v[4]; v[5] += v[6];
  v[5] ^= v[6] >> 4;  v[0] += v[5]; v[6] += v[7];
  v[6] ^= v[7] << 8;  v[1] += v[6]; v[7] += v[0];
  v[7] ^= v[0] >> 9;  v[2] += v[7]; v[0] += v[1];
}
// clang-format on

}  // namespace

void Isaac::randinit(bool useSeed) {
  mA = mB = mC = 0;
  std::uint32_t v[8];
  for (auto& x : v) x = 0x9e3779b9u;  // the golden ratio
  for (int i = 0; i < 4; ++i) mix(v);
  // The second pass feeds the filled state back in, so late seed words also affect early state
  // words.
  for (int pass = 0; pass < (useSeed ? 2 : 1); ++pass) {
    const std::uint32_t* src = pass == 0 ? randrsl : mMem;
    for (int i = 0; i < kSize; i += 8) {
      if (useSeed)
        for (int k = 0; k < 8; ++k) v[k] += src[i + k];
      mix(v);
      for (int k = 0; k < 8; ++k) mMem[i + k] = v[k];
    }
  }
  // This overwrites the seed in randrsl, so seeding again needs the words filled in anew.
  isaac();
  mCount = kSize;
}

void Isaac::isaac() {
  mB += ++mC;
  for (int i = 0; i < kSize; ++i) {
    std::uint32_t x = mMem[i];
    switch (i % 4) {
      case 0:
        mA ^= mA << 13;
        break;
      case 1:
        mA ^= mA >> 6;
        break;
      case 2:
        mA ^= mA << 2;
        break;
      default:
        mA ^= mA >> 16;
        break;
    }
    // Adds the word half the state away: i = 200 takes word 72.
    mA += mMem[(i + 128) % kSize];
    std::uint32_t y = mMem[(x >> 2) % kSize] + mA + mB;
    mMem[i] = y;
    mB = mMem[(y >> 10) % kSize] + x;
    randrsl[i] = mB;
  }
}

std::uint32_t Isaac::next() {
  if (mCount == 0) {
    isaac();
    mCount = kSize;
  }
  return randrsl[--mCount];
}
