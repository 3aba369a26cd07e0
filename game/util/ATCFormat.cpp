/*
 * Turns a password into the fixed-size, zero-padded key that archive writing and reading share.
 */
#include "game/util/ATCFormat.h"

#include <cstring>

namespace ATCFormat {

void makeKey(const char* password, unsigned char (&key)[kKeySize]) {
  std::memset(key, 0, kKeySize);
  if (password) std::memcpy(key, password, strnlen(password, kKeySize));
}

}  // namespace ATCFormat
