/*
 * Implements the cipher on bytes with lookup tables that are computed once and shared by every
 * instance. makeKey() must come first: it expands the round keys and sets the sizes, row shifts
 * and starting chain that the other methods read. encryptBlock() and decryptBlock() leave the
 * chain alone, while encrypt() and decrypt() build the modes on top of them and carry mChain from
 * block to block and from call to call.
 */
#include "game/util/CRijndael.h"

#include <cstring>
#include <stdexcept>

namespace {

// mulN[b] holds b times N in the cipher's byte field, so column mixing needs only lookups and
// XORs.
struct Tables {
  std::uint8_t sbox[256];
  std::uint8_t inv[256];
  std::uint8_t mul2[256], mul3[256], mul9[256], mul11[256], mul13[256], mul14[256];
};

// Doubles a byte in the field: when the top bit is shifted out, 0x1b is XORed in to reduce the
// result, so 0x80 becomes 0x1b while 0x57 simply becomes 0xae.
std::uint8_t xtime(std::uint8_t b) {
  return static_cast<std::uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1b : 0));
}

// Multiplies by shift and add, where adding is XOR: for b = 3 the result is a ^ xtime(a).
std::uint8_t gmul(std::uint8_t a, std::uint8_t b) {
  std::uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = xtime(a);
    b >>= 1;
  }
  return r;
}

Tables makeTables() {
  Tables t{};
  // Logarithms to the generator 3 give the multiplicative inverses.
  std::uint8_t expo[256], logt[256] = {};
  std::uint8_t x = 1;
  for (int i = 0; i < 255; ++i) {
    expo[i] = x;
    logt[x] = static_cast<std::uint8_t>(i);
    // Multiplies x by 3, giving 1, 3, 5, 15 and so on; the powers reach every non-zero byte once
    // before repeating.
    x = static_cast<std::uint8_t>(x ^ xtime(x));
  }
  for (int i = 0; i < 256; ++i) {
    // The inverse of 3^n is 3^(255 - n). The modulo handles i = 1, whose logarithm 0 would
    // otherwise index the unfilled expo[255]. Zero has no inverse and stands for itself.
    std::uint8_t b = i == 0 ? 0 : expo[(255 - logt[i]) % 255];
    std::uint8_t s = b;
    // XORs b with its left rotations by 1 to 4 bits. For i = 1, b is 1, the XOR gives 0x1f, and
    // adding 0x63 makes the entry 0x7c.
    for (int k = 1; k <= 4; ++k) s ^= static_cast<std::uint8_t>((b << k) | (b >> (8 - k)));
    s ^= 0x63;
    t.sbox[i] = s;
    t.inv[s] = static_cast<std::uint8_t>(i);
  }
  for (int i = 0; i < 256; ++i) {
    auto b = static_cast<std::uint8_t>(i);
    t.mul2[i] = gmul(b, 2);
    t.mul3[i] = gmul(b, 3);
    t.mul9[i] = gmul(b, 9);
    t.mul11[i] = gmul(b, 11);
    t.mul13[i] = gmul(b, 13);
    t.mul14[i] = gmul(b, 14);
  }
  return t;
}

const Tables& tables() {
  static const Tables t = makeTables();
  return t;
}

}  // namespace

CRijndael::CRijndael() = default;

void CRijndael::makeKey(const void* key, const void* chain, int keyLength, int blockSize) {
  // All arguments are checked before any member changes, so a throw leaves an earlier key usable.
  if (key == nullptr) throw std::runtime_error("Empty key");
  if (keyLength != 16 && keyLength != 24 && keyLength != 32) throw std::runtime_error("Incorrect key length");
  if (blockSize != 16 && blockSize != 24 && blockSize != 32)
    throw std::runtime_error("Incorrect block length");
  const Tables& t = tables();
  const int nk = keyLength / 4;
  const int nb = blockSize / 4;
  mKeyLength = keyLength;
  mBlockSize = blockSize;
  // The larger of key and block decides: 16 and 16 bytes give 10 rounds, and 32 bytes in either
  // gives 14. A 32-byte block then needs 8 * 15 words, which exactly fills mRoundKey.
  mRounds = (nk > nb ? nk : nb) + 6;
  // Row offsets of ShiftRows; the 256-bit block shifts rows 2 and 3 further.
  mShift[0] = 0;
  mShift[1] = 1;
  mShift[2] = nb == 8 ? 3 : 2;
  mShift[3] = nb == 8 ? 4 : 3;

  const int words = nb * (mRounds + 1);
  std::memcpy(mRoundKey, key, keyLength);
  std::uint8_t rcon = 1;
  for (int i = nk; i < words; ++i) {
    std::uint8_t tmp[4];
    std::memcpy(tmp, &mRoundKey[(i - 1) * 4], 4);
    // The first word of each key-length group is rotated by one byte, substituted and combined
    // with a round constant, so the groups do not repeat a pattern.
    if (i % nk == 0) {
      std::uint8_t first = tmp[0];
      tmp[0] = static_cast<std::uint8_t>(t.sbox[tmp[1]] ^ rcon);
      tmp[1] = t.sbox[tmp[2]];
      tmp[2] = t.sbox[tmp[3]];
      tmp[3] = t.sbox[first];
      rcon = xtime(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Only 32-byte keys get this extra substitution, halfway through each group of eight words.
      for (auto& b : tmp) b = t.sbox[b];
    }
    for (int k = 0; k < 4; ++k) mRoundKey[i * 4 + k] = mRoundKey[(i - nk) * 4 + k] ^ tmp[k];
  }

  // mChain0 keeps the starting value for resetChain(), while mChain is the working copy that
  // advances with the data.
  if (chain)
    std::memcpy(mChain0, chain, blockSize);
  else
    std::memset(mChain0, 0, sizeof mChain0);
  std::memcpy(mChain, mChain0, sizeof mChain);
  mKeyed = true;
}

// Call this before a new message under the same key; otherwise it continues from the last block
// processed.
void CRijndael::resetChain() {
  std::memcpy(mChain, mChain0, sizeof mChain);
}

void CRijndael::checkReady() const {
  if (!mKeyed) throw std::runtime_error("Object not Initialized");
}

void CRijndael::addRoundKey(std::uint8_t* state, int round) const {
  const std::uint8_t* k = &mRoundKey[round * mBlockSize];
  for (int i = 0; i < mBlockSize; ++i) state[i] ^= k[i];
}

// The state is kept in block order: byte r + 4 * c is row r of column c.
void CRijndael::encryptBlock(const void* in, void* out) const {
  checkReady();
  const Tables& t = tables();
  const int nb = mBlockSize / 4;
  // The work is done in local buffers, so in and out may be the same block.
  std::uint8_t s[kMaxBlock], tmp[kMaxBlock];
  std::memcpy(s, in, mBlockSize);
  addRoundKey(s, 0);
  for (int round = 1; round <= mRounds; ++round) {
    // Substitutes bytes and shifts rows in one step: with 16-byte blocks, row 1 of column 3 comes
    // from column (3 + 1) % 4 = 0.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < nb; ++c) tmp[r + 4 * c] = t.sbox[s[r + 4 * ((c + mShift[r]) % nb)]];
    // The last round has no column mixing, and decryptBlock() relies on that by skipping it for
    // round 0.
    if (round != mRounds) {
      for (int c = 0; c < nb; ++c) {
        const std::uint8_t* a = &tmp[4 * c];
        std::uint8_t* d = &s[4 * c];
        d[0] = t.mul2[a[0]] ^ t.mul3[a[1]] ^ a[2] ^ a[3];
        d[1] = a[0] ^ t.mul2[a[1]] ^ t.mul3[a[2]] ^ a[3];
        d[2] = a[0] ^ a[1] ^ t.mul2[a[2]] ^ t.mul3[a[3]];
        d[3] = t.mul3[a[0]] ^ a[1] ^ a[2] ^ t.mul2[a[3]];
      }
    } else {
      std::memcpy(s, tmp, mBlockSize);
    }
    addRoundKey(s, round);
  }
  std::memcpy(out, s, mBlockSize);
}

void CRijndael::decryptBlock(const void* in, void* out) const {
  checkReady();
  const Tables& t = tables();
  const int nb = mBlockSize / 4;
  std::uint8_t s[kMaxBlock], tmp[kMaxBlock];
  std::memcpy(s, in, mBlockSize);
  // Decryption undoes the rounds backwards, so it starts by removing the last round key.
  addRoundKey(s, mRounds);
  for (int round = mRounds - 1; round >= 0; --round) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < nb; ++c) tmp[r + 4 * ((c + mShift[r]) % nb)] = t.inv[s[r + 4 * c]];
    // Encryption mixes columns and then adds the key, so the key has to come off before the mixing
    // is undone.
    addRoundKey(tmp, round);
    if (round != 0) {
      for (int c = 0; c < nb; ++c) {
        const std::uint8_t* a = &tmp[4 * c];
        std::uint8_t* d = &s[4 * c];
        d[0] = t.mul14[a[0]] ^ t.mul11[a[1]] ^ t.mul13[a[2]] ^ t.mul9[a[3]];
        d[1] = t.mul9[a[0]] ^ t.mul14[a[1]] ^ t.mul11[a[2]] ^ t.mul13[a[3]];
        d[2] = t.mul13[a[0]] ^ t.mul9[a[1]] ^ t.mul14[a[2]] ^ t.mul11[a[3]];
        d[3] = t.mul11[a[0]] ^ t.mul13[a[1]] ^ t.mul9[a[2]] ^ t.mul14[a[3]];
      }
    } else {
      std::memcpy(s, tmp, mBlockSize);
    }
  }
  std::memcpy(out, s, mBlockSize);
}

void CRijndael::encrypt(const void* in, void* out, size_t n, int mode) {
  checkReady();
  if (n == 0 || n % mBlockSize != 0) throw std::runtime_error("Data not multiple of Block Size");
  auto src = static_cast<const std::uint8_t*>(in);
  auto dst = static_cast<std::uint8_t*>(out);
  std::uint8_t buf[kMaxBlock];
  for (size_t off = 0; off < n; off += mBlockSize) {
    if (mode == CBC) {
      for (int i = 0; i < mBlockSize; ++i) buf[i] = src[off + i] ^ mChain[i];
      encryptBlock(buf, dst + off);
      std::memcpy(mChain, dst + off, mBlockSize);
    } else if (mode == CFB) {
      // CFB encrypts the chain rather than the data and XORs the result in; the ciphertext becomes
      // the next chain.
      encryptBlock(mChain, buf);
      for (int i = 0; i < mBlockSize; ++i) dst[off + i] = src[off + i] ^ buf[i];
      std::memcpy(mChain, dst + off, mBlockSize);
    } else {
      // Any mode value other than CBC or CFB is handled as ECB.
      encryptBlock(src + off, dst + off);
    }
  }
}

void CRijndael::decrypt(const void* in, void* out, size_t n, int mode) {
  checkReady();
  if (n == 0 || n % mBlockSize != 0) throw std::runtime_error("Data not multiple of Block Size");
  auto src = static_cast<const std::uint8_t*>(in);
  auto dst = static_cast<std::uint8_t*>(out);
  std::uint8_t buf[kMaxBlock], kept[kMaxBlock];
  for (size_t off = 0; off < n; off += mBlockSize) {
    // The ciphertext is copied first because out may overwrite in, and CBC and CFB still need it
    // as the next chain.
    std::memcpy(kept, src + off, mBlockSize);
    if (mode == CBC) {
      decryptBlock(kept, buf);
      for (int i = 0; i < mBlockSize; ++i) dst[off + i] = buf[i] ^ mChain[i];
    } else if (mode == CFB) {
      // CFB uses the forward cipher here too, since it must recreate the same bytes that encrypt()
      // XORed in.
      encryptBlock(mChain, buf);
      for (int i = 0; i < mBlockSize; ++i) dst[off + i] = kept[i] ^ buf[i];
    } else {
      decryptBlock(kept, dst + off);
      continue;
    }
    std::memcpy(mChain, kept, mBlockSize);
  }
}

int CRijndael::getKeyLength() const {
  checkReady();
  return mKeyLength;
}

int CRijndael::getBlockSize() const {
  checkReady();
  return mBlockSize;
}

int CRijndael::getRounds() const {
  checkReady();
  return mRounds;
}
