// Opens arbitrary bytes as an encrypted archive and extracts every entry it lists. Half of the inputs
// are first wrapped as a valid encryption of (header text, data stream), so that the header parser,
// the fill-byte rule and the decompressor see the fuzzer's bytes too.
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "game/util/ATCFormat.h"
#include "game/util/ATCUnlocker.h"
#include "game/util/CRijndael.h"

namespace {

constexpr char kPassword[] = "fuzz";

void putInt32(std::string* s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s->push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::string encrypt(CRijndael& r, std::string s) {
  s.resize((s.size() + 31) / 32 * 32, '\0');
  unsigned char chain[32] = {};
  for (size_t off = 0; off < s.size(); off += 32) {
    for (int i = 0; i < 32; ++i) s[off + i] = static_cast<char>(s[off + i] ^ chain[i]);
    r.encryptBlock(&s[off], chain);
    std::memcpy(&s[off], chain, 32);
  }
  return std::string(32, '\0') + s;  // the IV is all zero
}

// [2-byte header length][header text][data stream] -> a version 105 archive.
std::string wrap(const std::string& plain) {
  if (plain.size() < 2) return plain;
  const size_t headerLen =
      (static_cast<unsigned char>(plain[0]) | (static_cast<unsigned char>(plain[1]) << 8)) %
      (plain.size() - 1);
  std::string header = "Passcode:AttacheCase\n" + plain.substr(2, headerLen);
  const std::string body = plain.substr(2 + headerLen);
  unsigned char key[ATCFormat::kKeySize];
  ATCFormat::makeKey(kPassword, key);
  CRijndael r;
  r.makeKey(key, nullptr, 32, 32);
  std::string a = {6, 0, 3, 0};
  a += ATCFormat::kToken;
  putInt32(&a, 105);
  putInt32(&a, 1);
  putInt32(&a, static_cast<std::uint32_t>((header.size() + 31) / 32 * 32));
  return a + encrypt(r, header) + encrypt(r, body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) bytes = wrap(bytes);
  {
    std::istringstream in(bytes);
    ATCUnlocker u;
    u.open(in, nullptr);
  }
  std::istringstream in(bytes);
  ATCUnlocker u;
  if (u.open(in, kPassword) != 0) return 0;
  for (size_t i = 0; i < u.getEntryLength(); ++i) {
    ATCFileEntry e;
    if (u.getEntry(&e, i) != 0) break;
    std::ostringstream out;
    const std::int64_t cap = 1 << 22;
    if (u.extractFileData(out, in, e.size < 0 ? 0 : (e.size < cap ? e.size : cap)) != 0) break;
  }
  u.close();
  return 0;
}
