#pragma once

#include <cstddef>
#include <cstdint>

// The Rijndael block cipher with 128, 192 or 256-bit keys and blocks (all nine combinations).
// Misuse (bad key or block length, no key set, a buffer that is not whole blocks) throws
// std::runtime_error; callers that set a valid key and pass whole blocks never see one.
class CRijndael {
 public:
  enum Mode { ECB = 0, CBC = 1, CFB = 2 };

  CRijndael();

  // Expands the key (keyLength 16, 24 or 32 bytes) for blocks of blockSize (16, 24 or 32) bytes.
  // chain is the initial chain of blockSize bytes for CBC and CFB; null means all zero.
  void makeKey(const void* key, const void* chain, int keyLength = 16, int blockSize = 16);
  // Restores the chain given to makeKey.
  void resetChain();

  // One block of blockSize bytes.
  void encryptBlock(const void* in, void* out) const;
  void decryptBlock(const void* in, void* out) const;

  // A whole buffer of n bytes, n a non-zero multiple of the block size, in the given mode.
  void encrypt(const void* in, void* out, size_t n, int mode = ECB);
  void decrypt(const void* in, void* out, size_t n, int mode = ECB);

  int getKeyLength() const;
  int getBlockSize() const;
  int getRounds() const;

 private:
  static constexpr int kMaxBlock = 32;
  static constexpr int kMaxWords = 8 * 15;  // Nb * (Nr + 1) at most

  void checkReady() const;
  void addRoundKey(std::uint8_t* state, int round) const;

  bool mKeyed = false;
  int mKeyLength = 0;
  int mBlockSize = 0;
  int mRounds = 0;
  int mShift[4] = {0, 0, 0, 0};
  std::uint8_t mRoundKey[kMaxWords * 4] = {};
  std::uint8_t mChain0[kMaxBlock] = {};
  std::uint8_t mChain[kMaxBlock] = {};
};
