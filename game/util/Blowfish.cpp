#include "game/util/Blowfish.h"

#include <nettle/blowfish.h>

#include <cstring>

namespace {

// nettle reads each half of a block big-endian; the format stores it little-endian.
void swapWords(std::uint8_t* block) {
  for (int w = 0; w < 2; ++w) {
    std::uint8_t* p = block + 4 * w;
    std::uint8_t a = p[0], b = p[1];
    p[0] = p[3];
    p[1] = p[2];
    p[2] = b;
    p[3] = a;
  }
}

using BlockCipher = void (*)(const blowfish_ctx*, size_t, std::uint8_t*, const std::uint8_t*);

// Runs `cipher` over every whole block of `in` into `out`, each block in the format's word order.
void eachBlock(BlockCipher cipher, const blowfish_ctx* ctx, const void* in, void* out, size_t n) {
  auto src = static_cast<const std::uint8_t*>(in);
  auto dst = static_cast<std::uint8_t*>(out);
  std::uint8_t block[Blowfish::kBlockSize];
  for (size_t off = 0; off + Blowfish::kBlockSize <= n; off += Blowfish::kBlockSize) {
    std::memcpy(block, src + off, Blowfish::kBlockSize);
    swapWords(block);
    cipher(ctx, Blowfish::kBlockSize, block, block);
    swapWords(block);
    std::memcpy(dst + off, block, Blowfish::kBlockSize);
  }
}

}  // namespace

Blowfish::Blowfish() : mCtx(new blowfish_ctx()) {}

Blowfish::~Blowfish() = default;

bool Blowfish::setKey(const void* key, size_t length) {
  if (key == nullptr || length == 0 || length > kMaxKeySize) return false;
  // A weak key (nettle returns 0) still gives a working schedule; the format does not refuse it.
  blowfish_set_key(mCtx.get(), length, static_cast<const std::uint8_t*>(key));
  mKeyed = true;
  return true;
}

void Blowfish::encrypt(const void* in, void* out, size_t n) const {
  if (mKeyed) eachBlock(blowfish_encrypt, mCtx.get(), in, out, n);
}

void Blowfish::decrypt(const void* in, void* out, size_t n) const {
  if (mKeyed) eachBlock(blowfish_decrypt, mCtx.get(), in, out, n);
}
