/*
 * Round trips and hand-built input pin down the encrypted archive format that ATCLocker writes and
 * ATCUnlocker reads. lockFiles() drives the writer in its calling order: open, one entry per file,
 * the encrypted header, the file data in the same order, close. unlockFiles() drives the reader
 * over the result and passes back the first non-zero code. The hand-made archives fix the byte
 * layout without going through the writer. Tests that replace the static key suffix or random
 * source put it back afterwards, because other tests in the process share them.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/util/ATCFormat.h"
#include "game/util/ATCLocker.h"
#include "game/util/ATCLocker_impl.h"
#include "game/util/ATCUnlocker.h"
#include "game/util/ATCUnlocker_impl.h"
#include "game/util/Blowfish.h"
#include "game/util/CRijndael.h"
#include "game/util/Random.h"

namespace {

constexpr char kPassword[] = "secret-pass";

// A fixed seed gives the same bytes on every run, so a failing size can be reproduced. Random
// bytes hardly compress, which keeps the deflated length close to n.
std::string randomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen());
  return s;
}

struct File {
  std::string name;
  std::string data;
};

// Writes an archive of the files, feeding each one in pieces of at most chunk bytes.
std::string lockFiles(const std::vector<File>& files, const char* password = kPassword,
                      size_t chunk = 1 << 20, char tryLimit = 3, bool selfDestruct = false) {
  ATCLocker locker;
  locker.set_passwd_try_limit(tryLimit);
  locker.set_self_destruction(selfDestruct);
  std::ostringstream out;
  EXPECT_EQ(locker.open(out, password), 0);
  // Sizes and times are part of the header, so every entry has to be added before
  // writeEncryptedHeader() runs.
  for (const File& f : files) {
    ATCFileEntry e;
    e.name = e.name_utf8 = f.name;
    e.size = static_cast<std::int64_t>(f.data.size());
    e.time1 = 1000000000;
    e.time2 = 1000003661;
    EXPECT_EQ(locker.addFileEntry(e), 0);
  }
  EXPECT_EQ(locker.writeEncryptedHeader(out), 0);
  for (const File& f : files) {
    std::istringstream in(f.data);
    // The stream keeps its position between calls, so each call reads the next piece: 10 bytes
    // with chunk 7 go in as 7 and then 3. The "off == 0" test lets an empty file make one call
    // with length 0, which still produces its final padded block.
    for (size_t off = 0; off < f.data.size() || off == 0; off += chunk) {
      size_t n = std::min(chunk, f.data.size() - off);
      EXPECT_EQ(locker.writeFileData(out, in, static_cast<std::int64_t>(n)), 0);
      if (f.data.empty()) break;
    }
  }
  EXPECT_EQ(locker.close(), 0);
  return out.str();
}

// Opens the archive and extracts every entry by its size. Returns the first non-zero code.
int unlockFiles(const std::string& archive, const char* password, std::vector<File>* files,
                ATCUnlocker* unlocker = nullptr) {
  ATCUnlocker local;
  ATCUnlocker& u = unlocker ? *unlocker : local;
  std::istringstream in(archive);
  int r = u.open(in, password);
  if (r != 0) return r;
  files->clear();
  for (size_t i = 0; i < u.getEntryLength(); ++i) {
    ATCFileEntry e;
    EXPECT_EQ(u.getEntry(&e, i), 0);
    std::ostringstream out;
    // All entries share one input stream, so each extraction goes on where the last one stopped
    // and the entries are taken in archive order. An entry with size -1 is read as 0 bytes.
    r = u.extractFileData(out, in, e.size < 0 ? 0 : e.size);
    if (r != 0) return r;
    files->push_back({e.name_utf8, out.str()});
  }
  return u.close();
}

// compressBound() gives the worst-case length, and compress2() then stores the real one in n, to
// which the string is cut. Without the resize, the padding would follow stale zero bytes instead
// of the deflate stream.
std::string deflateAll(const std::string& data) {
  uLongf n = compressBound(data.size());
  std::string out(n, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &n, reinterpret_cast<const Bytef*>(data.data()), data.size(),
            Z_DEFAULT_COMPRESSION);
  out.resize(n);
  return out;
}

// Writes the low byte first, so 103 becomes 67 00 00 00 in hex. The cast to unsigned makes the
// shift well defined for negative values too.
void putInt32(std::string* s, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    s->push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
}

// With fill, each added byte holds the number of bytes added: 33 bytes get 31 bytes of value 31,
// and 64 bytes get a whole block of 32 bytes of value 32. Without fill, zeros are added only up to
// the next boundary, so 64 bytes stay 64.
std::string padTo32(std::string s, bool fill) {
  const size_t n = s.size() % 32;
  if (fill)
    s.append(32 - n, static_cast<char>(32 - n));
  else if (n)
    s.append(32 - n, '\0');
  return s;
}

// A version 103 archive by hand: header size, token, version, then Blowfish (ECB) header and data.
std::string blowfishArchive(const std::string& headerText, const std::string& data,
                            const std::string& password) {
  // The header is padded with zeros and the data with counted fill. Both lengths are multiples of
  // 32 and so also of Blowfish's 8-byte block, and both strings are encrypted in place.
  std::string header = padTo32(headerText, false);
  std::string body = padTo32(deflateAll(data), true);
  std::string key = password + ATCUnlocker::blowfishKeySuffix();
  Blowfish bf;
  EXPECT_TRUE(bf.setKey(key.data(), key.size()));
  bf.encrypt(header.data(), &header[0], header.size());
  bf.encrypt(body.data(), &body[0], body.size());
  std::string a;
  // The first four bytes hold the header size here, where the newer format keeps its sub-version
  // and try limit. The encrypted header follows the version directly at offset 24, with no IV.
  putInt32(&a, static_cast<std::int32_t>(header.size()));
  a += ATCFormat::kToken;
  putInt32(&a, 103);
  return a + header + body;
}

// A version 105 archive by hand, so that the data section can be laid out exactly.
std::string rijndaelArchive(const std::string& headerText, const std::string& body, const char* password) {
  // The body must already be a multiple of 32 bytes long, because the chaining loop below works on
  // whole blocks and would index past the end of a shorter last one.
  unsigned char key[32];
  ATCFormat::makeKey(password, key);
  CRijndael r;
  r.makeKey(key, nullptr, 32, 32);
  // CBC done by hand: each block is XORed with the previous ciphertext block, or with the IV for
  // the first, and then encrypted. The result replaces both the block and the chain value. The IV
  // goes in front unencrypted, since the reader needs it to undo the first block.
  auto chained = [&](std::string s, unsigned char fill) {
    unsigned char chain[32];
    std::memset(chain, fill, 32);
    std::string iv(reinterpret_cast<char*>(chain), 32);
    for (size_t off = 0; off < s.size(); off += 32) {
      for (int i = 0; i < 32; ++i) s[off + i] = static_cast<char>(s[off + i] ^ chain[i]);
      r.encryptBlock(&s[off], chain);
      std::memcpy(&s[off], chain, 32);
    }
    return iv + s;
  };
  std::string header = padTo32(headerText, false);
  // Byte 0 is the sub-version and byte 2 the try limit. The token fills offsets 4 to 19, the
  // version starts at 20, the algorithm type at 24, the header size at 28, the header IV at 32 and
  // the encrypted header at 64.
  std::string a = {6, 0, 3, 0};
  a += ATCFormat::kToken;
  putInt32(&a, 105);
  putInt32(&a, 1);
  putInt32(&a, static_cast<std::int32_t>(header.size()));
  return a + chained(header, 0x11) + chained(body, 0x22);
}

// The entry line has seven tab-separated fields: name, size, attributes, then a day number and
// milliseconds for each of the two times.
std::string headerFor(const std::string& name, size_t size) {
  return std::string("Passcode:AttacheCase\n\r\nLastDateTime:2020/01/02 03:04:05\n\r\n") + "Fn_0:" + name +
         "\t" + std::to_string(size) + "\t32\t737000\t0\t737000\t0\r\n";
}

}  // namespace

TEST(ATCArchive, RoundTripsSizesAroundTheBlockAndInflateWindow) {
  const size_t sizes[] = {0, 1, 31, 32, 33, 63, 64, 65, 1023, 1024, 1025, 16383, 16384, 16385, 100000};
  std::vector<File> all;
  for (size_t n : sizes) {
    std::vector<File> one = {{"f" + std::to_string(n) + ".bin", randomBytes(n, static_cast<unsigned>(n))}};
    // Pieces of 7 bytes do not line up with the 32-byte cipher block, so the writer has to carry
    // state from one call to the next. The result must open the same way for each piece size.
    for (size_t chunk : {size_t{7}, size_t{32}, size_t{1} << 20}) {
      std::vector<File> back;
      ASSERT_EQ(unlockFiles(lockFiles(one, kPassword, chunk), kPassword, &back), 0)
          << n << " chunk " << chunk;
      ASSERT_EQ(back.size(), 1u);
      EXPECT_EQ(back[0].name, one[0].name);
      // Comparing inside EXPECT_TRUE makes a failure print the size and chunk instead of up to
      // 100000 raw bytes.
      EXPECT_TRUE(back[0].data == one[0].data) << n << " chunk " << chunk;
    }
    all.push_back(one[0]);
  }
  // Several files, compressible and not, and an empty one, in one archive.
  all.push_back({"empty.txt", ""});
  all.push_back({"text.txt", std::string(5000, 'a') + "end"});
  std::vector<File> back;
  // With several entries in one archive, each stream must be consumed exactly to its end, fill
  // included, or the next entry would start at the wrong place.
  ASSERT_EQ(unlockFiles(lockFiles(all), kPassword, &back), 0);
  ASSERT_EQ(back.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(back[i].data == all[i].data) << all[i].name;
}

TEST(ATCArchive, EntriesKeepNamesSizesAndTimes) {
  std::string a = lockFiles({{"a.txt", "hello"}, {"b.txt", ""}});
  ATCUnlocker u;
  std::istringstream in(a);
  ASSERT_EQ(u.open(in, kPassword), 0);
  EXPECT_EQ(u.getEntryLength(), 2u);
  ATCFileEntry e;
  ASSERT_EQ(u.getEntry(&e, 0), 0);
  EXPECT_EQ(e.name, "a.txt");
  EXPECT_EQ(e.size, 5);
  EXPECT_EQ(e.time1, 1000000000);
  EXPECT_EQ(e.time2, 1000003661);
  // Index 2 is one past the last of the two entries. A bad index and a null target share code 11.
  EXPECT_EQ(u.getEntry(&e, 2), 11);
  EXPECT_EQ(u.getEntry(nullptr, 0), 11);
  EXPECT_EQ(u.data_version(), 105);
  EXPECT_EQ(u.algorism_type(), 1);
}

TEST(ATCArchive, EveryStreamEndsWithAPaddingBlockPart) {
  // Find a size whose deflate output ends exactly on a block boundary: it must get a whole fill block.
  bool found = false;
  for (size_t n = 1; n < 400 && !found; ++n) {
    std::string data = randomBytes(n, 99);
    const size_t compressed = deflateAll(data).size();
    if (compressed % 32 != 0) continue;
    found = true;
    std::string a = lockFiles({{"x", data}});
    // The header size is read from its two low bytes, enough for headers under 65536 bytes. The
    // unsigned casts keep bytes of 0x80 and above from turning negative.
    const size_t header =
        static_cast<size_t>(static_cast<unsigned char>(a[28]) | (static_cast<unsigned char>(a[29]) << 8));
    // Taking away the 32-byte prefix, the header IV, the header and the data IV leaves the data
    // section. A 64-byte deflate stream must take 96 bytes there.
    EXPECT_EQ(a.size() - 64 - header - 32, compressed + 32);
    std::vector<File> back;
    ASSERT_EQ(unlockFiles(a, kPassword, &back), 0);
    EXPECT_TRUE(back[0].data == data);
  }
  // Without this check the test would pass without testing anything if no size below 400 hit a
  // boundary.
  EXPECT_TRUE(found);
  // A zero-byte file still yields one final padded block.
  std::string a = lockFiles({{"zero", ""}});
  const size_t header = static_cast<unsigned char>(a[28]) | (static_cast<unsigned char>(a[29]) << 8);
  // Deflating nothing still gives 8 bytes in zlib format, and 24 bytes of fill complete the block.
  EXPECT_EQ(a.size() - 64 - header - 32, 32u);
}

TEST(ATCArchive, ReaderTakesStreamsEndingOnABoundaryWithOrWithoutFill) {
  // Data whose compressed bytes end in what looks like fill, and a stream with no fill block at all.
  for (bool fill : {true, false}) {
    for (size_t n : {size_t{5}, size_t{40}, size_t{300}}) {
      std::string data = randomBytes(n, static_cast<unsigned>(n) + 3);
      std::string body = deflateAll(data);
      // With zero padding the last byte is not a fill count, so the reader has to find the end of
      // the data from the deflate stream itself.
      body = fill ? padTo32(body, true) : padTo32(body, false);
      std::vector<File> back;
      ASSERT_EQ(unlockFiles(rijndaelArchive(headerFor("x", n), body, kPassword), kPassword, &back), 0)
          << n << fill;
      EXPECT_TRUE(back[0].data == data) << n << fill;
    }
  }
}

TEST(ATCArchive, ReadsBlowfishArchives) {
  const std::string data = "old archive contents " + std::string(3000, 'z');
  std::string a = blowfishArchive(headerFor("old.txt", data.size()), data, kPassword);
  std::vector<File> back;
  ATCUnlocker u;
  ASSERT_EQ(unlockFiles(a, kPassword, &back, &u), 0);
  EXPECT_EQ(u.data_version(), 103);
  // This format has no field for the try limit, so the reader reports the default of 3.
  EXPECT_EQ(u.passwd_try_limit(), 3);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(back[0].data == data);
  EXPECT_EQ(unlockFiles(a, "wrong", &back), 4);

  // The key suffix is a setting: another suffix reads as a wrong password.
  const std::string saved = ATCUnlocker::blowfishKeySuffix();
  EXPECT_EQ(saved.size(), 21u);
  ATCUnlocker::setBlowfishKeySuffix("another-suffix-value!");
  EXPECT_EQ(unlockFiles(a, kPassword, &back), 4);
  // The suffix is static. The checks since it was changed are EXPECTs, which do not leave the
  // function early, so this restore is reached even when one of them fails.
  ATCUnlocker::setBlowfishKeySuffix(saved);
}

TEST(ATCArchive, WrongPasswordRewindsAndAllowsAnotherTry) {
  std::string a = lockFiles({{"a", "data"}});
  ATCUnlocker u;
  std::istringstream in(a);
  EXPECT_EQ(u.open(in, "not it"), 4);
  // The reader puts the stream back at the start after a wrong password, so the second open() can
  // use the same stream and unlocker without a seek by the caller.
  EXPECT_EQ(in.tellg(), 0);
  EXPECT_EQ(u.getEntryLength(), 0u);
  EXPECT_EQ(u.open(in, kPassword), 0);
  EXPECT_EQ(u.getEntryLength(), 1u);
  // Only the first 32 bytes of a password count.
  std::string longPw(40, 'p');
  std::string b = lockFiles({{"a", "data"}}, longPw.c_str());
  std::vector<File> back;
  EXPECT_EQ(unlockFiles(b, std::string(32, 'p').c_str(), &back), 0);
}

TEST(ATCArchive, TryLimitAndSelfDestructionFlags) {
  struct Case {
    char written;
    bool destroy;
    char read;
  };
  // Limits from 1 to 10 come back as written, while 0 and 11 on either side of that range read as
  // 3. The writer stores the byte unchanged, as the check on a[2] shows, so the range is applied
  // on reading.
  const Case cases[] = {{5, true, 5}, {1, false, 1}, {10, true, 10}, {0, false, 3}, {11, false, 3}};
  for (const Case& c : cases) {
    std::string a = lockFiles({{"a", "x"}}, kPassword, 1 << 20, c.written, c.destroy);
    EXPECT_EQ(a[2], c.written);
    ATCUnlocker u;
    std::vector<File> back;
    ASSERT_EQ(unlockFiles(a, kPassword, &back, &u), 0);
    EXPECT_EQ(u.passwd_try_limit(), c.read) << int(c.written);
    EXPECT_EQ(u.self_destruction(), c.destroy);
    // The flags are known after a wrong password too, so a caller can count the tries.
    ATCUnlocker w;
    std::istringstream in(a);
    EXPECT_EQ(w.open(in, "bad"), 4);
    EXPECT_EQ(w.passwd_try_limit(), c.read);
  }
  // Sub-version below 6: the flag bytes are not trusted.
  std::string a = lockFiles({{"a", "x"}}, kPassword, 1 << 20, 7, true);
  // The archive still opens with sub-version 5, but the stored limit of 7 and the destruction flag
  // give way to the defaults, 3 and false.
  a[0] = 5;
  ATCUnlocker u;
  std::vector<File> back;
  ASSERT_EQ(unlockFiles(a, kPassword, &back, &u), 0);
  EXPECT_EQ(u.passwd_try_limit(), 3);
  EXPECT_FALSE(u.self_destruction());
  // A destroyed archive.
  std::string broken = lockFiles({{"a", "x"}});
  std::memcpy(&broken[4], ATCFormat::kBrokenToken, 16);
  // The right password does not help once the token is replaced: the archive reports code 6.
  EXPECT_EQ(unlockFiles(broken, kPassword, &back), 6);
}

TEST(ATCArchive, MalformedInputGivesItsCode) {
  const std::string good = lockFiles({{"a", randomBytes(500, 1)}});
  auto patched = [&](size_t at, std::int32_t v) {
    std::string s = good;
    for (int i = 0; i < 4; ++i)
      s[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    return s;
  };
  std::vector<File> back;
  struct Case {
    std::string name, archive;
    int code;
  };
  // For versions 0 and -5 the try limit of 3 in byte 2 alone makes the header size at least 3 *
  // 65536 = 196608. The truncated case loses 64 bytes, of which at most 32 are fill, so the
  // deflate stream itself is cut short. The case without a data IV ends right behind the header;
  // it uses only the low byte of the header size, enough while the header is under 256 bytes.
  const Case cases[] = {
      {"empty", "", 3},
      {"not an archive", std::string(100, 'q'), 3},
      {"version 106", patched(20, 106), 8},
      {"version 199", patched(20, 199), 8},
      // Other versions choose a format: 200 reads as the newer one, 0 and below as the Blowfish one,
      // whose header size (the first four bytes) is then far larger than the file.
      {"version 200", patched(20, 200), 0},
      {"version 0", patched(20, 0), 7},
      {"version -5", patched(20, -5), 7},
      {"header larger than file", patched(28, 1 << 30), 7},
      {"header size negative", patched(28, -32), 7},
      {"header size 0", patched(28, 0), 7},
      {"truncated data", good.substr(0, good.size() - 64), 12},
      {"no data IV", good.substr(0, 64 + 32 * ((static_cast<unsigned char>(good[28])) / 32)), 3},
      {"4 fields",
       rijndaelArchive(std::string("Passcode:AttacheCase\n\r\nX\n\r\nFn_0:a\t1\t2\t3\t4\r\n"),
                       padTo32(deflateAll("a"), true), kPassword),
       7},
  };
  for (const Case& c : cases) EXPECT_EQ(unlockFiles(c.archive, kPassword, &back), c.code) << c.name;
  // Null password: only the token counts.
  ATCUnlocker u;
  std::istringstream in(patched(20, 150));
  // Version 150 lies between 106 and 199, which both give code 8 with a password, yet with a null
  // one open() succeeds.
  EXPECT_EQ(u.open(in, nullptr), 0);
}

TEST(ATCArchive, FindsAnArchiveAppendedToAnotherFile) {
  const std::string data = randomBytes(777, 5);
  std::string a = lockFiles({{"a", data}});
  std::string joined = "MZ some executable bytes before the archive" + a;
  const std::uint64_t len = a.size();
  // The archive's length follows it as eight bytes, low byte first. Counting back by that length
  // from the trailer leads to the start of the archive, whatever comes before it.
  for (int i = 0; i < 8; ++i) joined.push_back(static_cast<char>((len >> (8 * i)) & 0xff));
  std::vector<File> back;
  ASSERT_EQ(unlockFiles(joined, kPassword, &back), 0);
  EXPECT_TRUE(back[0].data == data);
  // A trailing length pointing outside the input.
  joined[joined.size() - 1] = 0x7f;
  EXPECT_EQ(unlockFiles(joined, kPassword, &back), 3);
}

TEST(ATCArchive, HeaderTextLinesAndFields) {
  ATCLocker_impl w;
  w.create_time = 0;
  ATCFileEntry e;
  e.name = "n";
  e.name_utf8 = "u";
  e.size = -1;
  e.time1 = 0;
  e.time2 = 86400 + 3661;
  ASSERT_EQ(w.addFileEntry(e), 0);
  const std::string text = w.buildHeaderText();
  // Size -1 is written as "*". Time 0 becomes day 719163 with 0 milliseconds; 86400 + 3661 seconds
  // becomes day 719164 with 3661000 milliseconds.
  EXPECT_NE(text.find("Fn_0:n\t*\t0\t719163\t0\t719164\t3661000\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\xEF\xBB\xBFPasscode:AttacheCase\n\r\nLastDateTime:"), std::string::npos);
  EXPECT_NE(text.find("U_0:u\t*\t0\t719163\t0\t719164\t3661000\r\n"), std::string::npos);

  std::vector<ATCFileEntry> entries;
  std::string date;
  ASSERT_TRUE(ATCUnlocker_impl::parseHeader(text, &entries, &date));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "n");
  EXPECT_EQ(entries[0].name_utf8, "u");
  EXPECT_EQ(entries[0].size, -1);
  EXPECT_EQ(entries[0].time2, 86400 + 3661);
  EXPECT_EQ(date.compare(0, 13, "LastDateTime:"), 0);

  struct Case {
    const char* line;
    bool ok;
    std::int64_t size;
    time64 time;
  };
  // An entry is accepted with seven fields or with four, and refused with two, five or eight. In
  // the first case (719164 - 719163) * 86400 + 1000 / 1000 gives 86401. The four-field form has a
  // single time value, which is divided by 1000. A size that is not a number reads as -1.
  const Case cases[] = {
      {"Fn_0:a:b\t12\t0\t719164\t1000\t719164\t1000\r", true, 12, 86401},
      {"Fn_0:a\tx\t0\t719163\t0\t719163\t0", true, -1, 0},
      {"Fn_0:a\t7\t0\t719163", true, 7, 719163 / 1000},
      {"Fn_0:a\t7\t0\t1\t2", false, 0, 0},
      {"Fn_0:a\t7\t0\t1\t2\t3\t4\t5", false, 0, 0},
      {"Fn_0:a", false, 0, 0},
      {"Fn_0 no colon", false, 0, 0},
      {"Fn_0:a\t1\t0\t99999999999999999999\t0\t0\t0", true, 1, 0},
  };
  for (const Case& c : cases) {
    std::string t = std::string("Passcode:AttacheCase\n\r\nLastDateTime:x\n\r\n") + c.line + "\n";
    bool ok = ATCUnlocker_impl::parseHeader(t, &entries, &date);
    EXPECT_EQ(ok, c.ok) << c.line;
    // The entry is read only when parsing succeeded, since a refused line may leave none to look
    // at. For the overflowing day number only the acceptance is checked, not the values.
    if (ok && c.ok && std::string(c.line).find("9999") == std::string::npos) {
      EXPECT_EQ(entries[0].size, c.size) << c.line;
      EXPECT_EQ(entries[0].time1, c.time) << c.line;
    }
  }
}

TEST(ATCArchive, WriterRefusesBadNamesAndReportsOutputFailure) {
  ATCLocker w;
  ATCFileEntry e;
  e.name = "a";
  // The UTF-8 name is still empty here. Tabs separate header fields and line feeds end header
  // lines, so a name holding either would break the header apart. After four refusals the same
  // locker still takes a valid entry.
  EXPECT_EQ(w.addFileEntry(e), 5);
  e.name_utf8 = "a\tb";
  EXPECT_EQ(w.addFileEntry(e), 5);
  e.name_utf8 = "line\nbreak";
  EXPECT_EQ(w.addFileEntry(e), 5);
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after "zero".
  e.name_utf8 = std::string("zero\0byte", 9);
  EXPECT_EQ(w.addFileEntry(e), 5);
  e.name_utf8 = "a";
  EXPECT_EQ(w.addFileEntry(e), 0);
  // A carriage return inside a name keeps its header line intact.
  std::vector<File> back;
  ASSERT_EQ(unlockFiles(lockFiles({{"cr\rname", "data"}}), kPassword, &back), 0);
  EXPECT_EQ(back[0].name, "cr\rname");

  std::ostringstream bad;
  bad.setstate(std::ios::badbit);
  EXPECT_EQ(w.open(bad, kPassword), 9);
  // Input shorter than the length given.
  ATCLocker x;
  std::ostringstream out;
  ASSERT_EQ(x.open(out, kPassword), 0);
  e.size = 10;
  ASSERT_EQ(x.addFileEntry(e), 0);
  ASSERT_EQ(x.writeEncryptedHeader(out), 0);
  std::istringstream in("abc");
  // The stream holds 3 of the 10 bytes announced, and the short read gives the same code 9 as the
  // failed output.
  EXPECT_EQ(x.writeFileData(out, in, 10), 9);
}

TEST(ATCArchive, IvsComeFromTheSystemRandomSource) {
  // Two archives of the same content differ in their IVs; a scripted source repeats them.
  std::string a = lockFiles({{"a", "same"}}), b = lockFiles({{"a", "same"}});
  EXPECT_NE(a.substr(32, 32), b.substr(32, 32));
  std::uint32_t n = 0;
  // The counter replaces the random source for all callers. Setting n back to 0 before the second
  // archive replays the same sequence, so the IVs match.
  Random::setArc4randomForTest([&] { return n++; });
  std::string c = lockFiles({{"a", "same"}});
  n = 0;
  std::string d = lockFiles({{"a", "same"}});
  Random::setArc4randomForTest(nullptr);
  EXPECT_EQ(c.substr(32, 32), d.substr(32, 32));
  // Four bytes of content deflate to less than one block, so the last 64 bytes are the data IV and
  // a single data block. The header and the data must not share an IV.
  EXPECT_NE(c.substr(32, 32), c.substr(c.size() - 64, 32));
}
