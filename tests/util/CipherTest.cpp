/*
 * Checks the Rijndael, Blowfish and ISAAC classes against published vectors, and Rijndael also
 * against libmcrypt. Vectors are written as hex text, turned into bytes by hex() and back by
 * toHex() for comparison. The Rijndael and Blowfish tests also decrypt their own output, so both
 * directions are covered.
 */
#include <gtest/gtest.h>
#include <mcrypt.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/util/Blowfish.h"
#include "game/util/CRijndael.h"
#include "game/util/Isaac.h"

namespace {

// Takes two digits at a time; a single digit left at the end is ignored.
std::vector<unsigned char> hex(const std::string& s) {
  std::vector<unsigned char> out;
  for (size_t i = 0; i + 1 < s.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(s.substr(i, 2), nullptr, 16)));
  return out;
}

std::string toHex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// libmcrypt's Rijndael of the given block size, as an independent implementation.
std::vector<unsigned char> mcryptEncrypt(int blockBits, const char* mode,
                                         const std::vector<unsigned char>& key,
                                         std::vector<unsigned char> data, unsigned char* iv) {
  // The data parameter is a copy that mcrypt_generic() encrypts in place and the function returns.
  // If the module cannot be opened, the empty result makes the caller's comparison fail as well.
  std::string name = "rijndael-" + std::to_string(blockBits);
  MCRYPT td = mcrypt_module_open(&name[0], nullptr, const_cast<char*>(mode), nullptr);
  EXPECT_TRUE(td != MCRYPT_FAILED) << name << " " << mode;
  if (td == MCRYPT_FAILED) return {};
  EXPECT_EQ(mcrypt_generic_init(td, const_cast<unsigned char*>(key.data()), static_cast<int>(key.size()), iv),
            0);
  mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  return data;
}

}  // namespace

// Reference vectors of the cipher's authors (FIPS-197 for 128-bit blocks, the Rijndael example set for
// the larger blocks, the variable-key table's first 256/256 entry).
TEST(CRijndael, KnownAnswers) {
  const std::string key = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
  const std::string pt = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
  struct Case {
    std::string key, plain, cipher;
  };
  // Two hex digits make a byte, so cutting the key to 32 or 48 digits gives 16 or 24 bytes, and
  // cutting the plaintext to 48 digits gives a 24-byte block. The loop takes both lengths from the
  // strings.
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
       "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
       "8ea2b7ca516745bfeafc49904b496089"},
      {key.substr(0, 32), pt.substr(0, 48), "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
      {key, pt.substr(0, 48), "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
      {key.substr(0, 32), pt, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
      {key.substr(0, 48), pt, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
      {key, pt, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
      {"80" + std::string(62, '0'), std::string(64, '0'),
       "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
  };
  for (const Case& c : cases) {
    auto k = hex(c.key), p = hex(c.plain);
    CRijndael r;
    r.makeKey(k.data(), nullptr, static_cast<int>(k.size()), static_cast<int>(p.size()));
    unsigned char out[32], back[32];
    r.encryptBlock(p.data(), out);
    EXPECT_EQ(toHex(out, p.size()), c.cipher) << c.key << " / " << c.plain;
    r.decryptBlock(out, back);
    EXPECT_EQ(toHex(back, p.size()), c.plain);
  }
}

TEST(CRijndael, MatchesLibmcryptForEveryKeyAndBlockSize) {
  // The fixed seed makes every run test the same keys, data and IVs. Three block sizes, three key
  // lengths and three modes give 27 combinations of five blocks each.
  std::mt19937 gen(7);
  for (int block : {16, 24, 32}) {
    for (int keyLen : {16, 24, 32}) {
      std::vector<unsigned char> key(keyLen), data(block * 5), iv(block);
      for (auto& b : key) b = static_cast<unsigned char>(gen());
      for (auto& b : data) b = static_cast<unsigned char>(gen());
      for (auto& b : iv) b = static_cast<unsigned char>(gen());
      for (int mode : {CRijndael::ECB, CRijndael::CBC, CRijndael::CFB}) {
        // In libmcrypt "cfb" feeds back one byte at a time, while "ncfb" feeds back a whole block,
        // which is the form that CRijndael's CFB has to match.
        const char* mcryptMode = mode == CRijndael::ECB ? "ecb" : mode == CRijndael::CBC ? "cbc" : "ncfb";
        // libmcrypt takes the IV through a non-const pointer, so it gets a copy and makeKey()
        // below still sees the original. ECB uses no IV.
        std::vector<unsigned char> ivCopy = iv;
        auto expected =
            mcryptEncrypt(block * 8, mcryptMode, key, data, mode == CRijndael::ECB ? nullptr : ivCopy.data());
        CRijndael r;
        r.makeKey(key.data(), iv.data(), keyLen, block);
        std::vector<unsigned char> out(data.size()), back(data.size());
        r.encrypt(data.data(), out.data(), data.size(), mode);
        EXPECT_EQ(out, expected) << "block " << block << " key " << keyLen << " mode " << mode;
        // Decryption must start from the same IV as encryption. In CBC and CFB, a chain left at
        // the last ciphertext block would garble the first block.
        r.resetChain();
        r.decrypt(out.data(), back.data(), out.size(), mode);
        EXPECT_EQ(back, data) << "block " << block << " key " << keyLen << " mode " << mode;
      }
    }
  }
}

TEST(CRijndael, MisuseThrowsWithItsMessage) {
  // Turns the outcome into text, so a missing exception fails the comparison as "no error". Only
  // runtime_error is caught; another type would escape and fail the test.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const unsigned char key[32] = {};
  unsigned char buf[64] = {};
  EXPECT_EQ(message([&] { CRijndael().makeKey(nullptr, nullptr, 32, 32); }), "Empty key");
  EXPECT_EQ(message([&] { CRijndael().makeKey(key, nullptr, 20, 32); }), "Incorrect key length");
  EXPECT_EQ(message([&] { CRijndael().makeKey(key, nullptr, 32, 8); }), "Incorrect block length");
  EXPECT_EQ(message([&] { CRijndael().encryptBlock(buf, buf); }), "Object not Initialized");
  CRijndael r;
  r.makeKey(key, nullptr, 32, 32);
  // 40 bytes are one 32-byte block and 8 left over. A length of 0 is refused with the same
  // message, although it is a multiple of the block size.
  EXPECT_EQ(message([&] { r.encrypt(buf, buf, 40); }), "Data not multiple of Block Size");
  EXPECT_EQ(message([&] { r.decrypt(buf, buf, 0, CRijndael::CBC); }), "Data not multiple of Block Size");
  EXPECT_EQ(message([&] { r.encrypt(buf, buf, 64, CRijndael::CBC); }), "no error");
  // Rijndael uses 6 rounds more than the larger of the key and block lengths in 32-bit words: 8 +
  // 6 = 14.
  EXPECT_EQ(r.getRounds(), 14);
}

// Eric Young's Blowfish vectors are big-endian; the class reads each 32-bit half little-endian.
TEST(Blowfish, KnownAnswersInLittleEndianWordOrder) {
  auto swapped = [](const std::string& h) {
    auto b = hex(h);
    // Reverses each group of four bytes, so 10000000 00000001 becomes 00000010 01000000. The
    // length must be a multiple of 4, since each group is indexed as a whole.
    for (size_t w = 0; w < b.size(); w += 4) std::swap(b[w], b[w + 3]), std::swap(b[w + 1], b[w + 2]);
    return b;
  };
  struct Case {
    const char *key, *plain, *cipher;
  };
  const Case cases[] = {{"0000000000000000", "0000000000000000", "4ef997456198dd78"},
                        {"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
                        {"3000000000000000", "1000000000000001", "7d856f9a613063f2"}};
  for (const Case& c : cases) {
    // The key is not swapped: its bytes go in as listed, and only the plaintext and ciphertext
    // halves change order.
    auto key = hex(c.key);
    Blowfish bf;
    ASSERT_TRUE(bf.setKey(key.data(), key.size()));
    auto plain = swapped(c.plain);
    unsigned char out[8], back[8];
    bf.encrypt(plain.data(), out, 8);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 8), swapped(c.cipher)) << c.key;
    bf.decrypt(out, back, 8);
    EXPECT_EQ(std::vector<unsigned char>(back, back + 8), plain);
  }
  Blowfish bf;
  // Blowfish keys have at most 448 bits, which is 56 bytes, so 57 is the first length that is too
  // long. An empty key is refused too.
  EXPECT_FALSE(bf.setKey("", 0));
  EXPECT_FALSE(bf.setKey(std::string(57, 'k').data(), 57));
}

// The first results of the author's reference output (zero seed).
TEST(Isaac, ZeroSeedReferenceOutput) {
  Isaac rng;
  // randinit() already leaves a batch of results, as the next() check below relies on. The
  // explicit isaac() call moves on to the batch that the reference list begins with.
  rng.randinit(true);
  rng.isaac();
  EXPECT_EQ(rng.randrsl[0], 0xf650e4c8u);
  EXPECT_EQ(rng.randrsl[1], 0xe448e96du);
  EXPECT_EQ(rng.randrsl[2], 0x98db2fb4u);
  EXPECT_EQ(rng.randrsl[7], 0x46ca4f9au);
  EXPECT_EQ(rng.randrsl[8], 0x5de3743eu);
  // next() hands results out from the end of a fresh batch.
  Isaac a;
  a.randinit(true);
  const std::uint32_t last = a.randrsl[Isaac::kSize - 1];
  EXPECT_EQ(a.next(), last);
}
