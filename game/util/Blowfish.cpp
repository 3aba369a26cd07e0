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
  if (!mKeyed) return;
  auto src = static_cast<const std::uint8_t*>(in);
  auto dst = static_cast<std::uint8_t*>(out);
  std::uint8_t block[kBlockSize];
  for (size_t off = 0; off + kBlockSize <= n; off += kBlockSize) {
    std::memcpy(block, src + off, kBlockSize);
    swapWords(block);
    blowfish_encrypt(mCtx.get(), kBlockSize, block, block);
    swapWords(block);
    std::memcpy(dst + off, block, kBlockSize);
  }
}

void Blowfish::decrypt(const void* in, void* out, size_t n) const {
  if (!mKeyed) return;
  auto src = static_cast<const std::uint8_t*>(in);
  auto dst = static_cast<std::uint8_t*>(out);
  std::uint8_t block[kBlockSize];
  for (size_t off = 0; off + kBlockSize <= n; off += kBlockSize) {
    std::memcpy(block, src + off, kBlockSize);
    swapWords(block);
    blowfish_decrypt(mCtx.get(), kBlockSize, block, block);
    swapWords(block);
    std::memcpy(dst + off, block, kBlockSize);
  }
}
