#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct blowfish_ctx;

// The Blowfish block cipher (nettle's) in ECB over 8-byte blocks, each block read as two 32-bit words
// in little-endian order, left word first. This is the byte order of the older archive format.
class Blowfish {
 public:
  Blowfish();
  ~Blowfish();
  Blowfish(const Blowfish&) = delete;
  Blowfish& operator=(const Blowfish&) = delete;

  // Sets the key (1 to 56 bytes). Returns false for any other length.
  bool setKey(const void* key, size_t length);
  // n must be a multiple of 8; a trailing partial block is left as it is.
  void encrypt(const void* in, void* out, size_t n) const;
  void decrypt(const void* in, void* out, size_t n) const;

  static constexpr size_t kBlockSize = 8;
  static constexpr size_t kMaxKeySize = 56;

 private:
  std::unique_ptr<blowfish_ctx> mCtx;
  bool mKeyed = false;
};
