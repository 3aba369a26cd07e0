/*
 * Opens an archive, decrypts and parses its entry list, then inflates the contents on demand. open
 * finds where the archive lies in the input, picks the cipher by data version, and leaves the
 * chain value, decompressor and data range ready for extraction. Extraction pulls one encrypted
 * block at a time through feedBlock and decryptBlock into inflate, and keeps surplus output for
 * the next call. Because the entries form one continuous stream, they must be extracted in order
 * with their own lengths. Reads use absolute positions, so the caller may move the input between
 * calls.
 */
#include "game/util/ATCUnlocker_impl.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

#include "engine/base/Log.h"

using namespace ATCFormat;

namespace {

constexpr size_t kInflateWindow = 1024;
// Default of the Blowfish key suffix setting (21 ASCII characters).
constexpr char kDefaultBlowfishSuffix[] = "BrindoLegacyKeySuffix";

// Assembled as unsigned, so a set top bit is not shifted into a signed value; the bytes 69 00 00
// 00 in hex give 105.
std::int32_t getInt32(const unsigned char* b) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
      (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

bool readAt(std::istream& in, std::int64_t pos, void* dst, size_t n) {
  // A read that ran past the end leaves the fail bit set, and seekg would then do nothing;
  // clearing first makes each read independent of the last.
  in.clear();
  in.seekg(pos);
  if (!in) return false;
  in.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

// A whole decimal number, else false.
bool parseNumber(const std::string& s, long long* out) {
  if (s.empty()) return false;
  // strtoll sets errno on overflow but does not reset it on success, so an old value would look
  // like an error.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // The end pointer must reach the terminator, so "12x" is refused as well as text without digits.
  if (errno != 0 || end == s.c_str() || *end != '\0') return false;
  *out = v;
  return true;
}

long long numberOr(const std::string& s, long long fallback) {
  long long v;
  return parseNumber(s, &v) ? v : fallback;
}

// Reverses the writer's split: day 719164 with 3661000 ms gives 86400 + 3661 = 90061 seconds.
// Fractions of a second are dropped.
time64 fieldTime(long long day, long long ms) {
  // Wrapping arithmetic: a corrupt day number gives a strange time, never undefined behaviour.
  std::uint64_t t = (static_cast<std::uint64_t>(day) - static_cast<std::uint64_t>(kDayOfEpoch)) * 86400u +
                    static_cast<std::uint64_t>(ms / 1000);
  return static_cast<time64>(t);
}

// "Fn_0:name\tfields..." or "U_0:name\tfields...".
bool parseEntryLine(std::string line, ATCFileEntry* e) {
  // Lines are split at the line feed, which leaves the carriage return on the last field, where it
  // would make the number invalid.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The first colon ends the line's index, so a name may itself contain colons; the first tab
  // after it ends the name.
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  const size_t tab = line.find('\t', colon + 1);
  if (tab == std::string::npos) return false;
  e->name = line.substr(colon + 1, tab - colon - 1);
  std::vector<std::string> f;
  size_t start = tab + 1;
  for (;;) {
    size_t next = line.find('\t', start);
    f.push_back(line.substr(start, next == std::string::npos ? std::string::npos : next - start));
    if (next == std::string::npos) break;
    start = next + 1;
  }
  // Six fields hold a day and a millisecond value for each of the two times; three fields hold a
  // single time value.
  if (f.size() != 6 && f.size() != 3) return false;
  // The "*" of an entry without data is not a number and so becomes size -1.
  e->size = numberOr(f[0], -1);
  e->attributes = static_cast<int>(numberOr(f[1], 0));
  if (f.size() == 6) {
    e->time1 = fieldTime(numberOr(f[2], 0), numberOr(f[3], 0));
    e->time2 = fieldTime(numberOr(f[4], 0), numberOr(f[5], 0));
  } else {
    long long n = numberOr(f[2], 0);
    e->time1 = e->time2 = fieldTime(n, n);
  }
  return true;
}

}  // namespace

// A function-local static, created on first use and returned by reference so that the setter can
// change it.
std::string& ATCUnlocker_impl::blowfishKeySuffix() {
  static std::string suffix = kDefaultBlowfishSuffix;
  return suffix;
}

ATCUnlocker_impl::~ATCUnlocker_impl() {
  if (mZStarted) inflateEnd(&mZ);
}

// Splits the text into lines, gathers the two name lists, and fills the outputs only after every
// line used has parsed. On false, entries and date are unchanged.
bool ATCUnlocker_impl::parseHeader(const std::string& text, std::vector<ATCFileEntry>* entries,
                                   std::string* date) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Each header line is followed by a blank one holding just a carriage return; dropping those
    // puts the date line at index 1.
    if (line != "\r") lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // The pointers refer into lines, which must not grow or shrink from here on.
  std::vector<const std::string*> fileLines, utf8Lines;
  for (const std::string& l : lines) {
    if (l.compare(0, 3, kFileLine) == 0)
      fileLines.push_back(&l);
    else if (l.compare(0, 2, kUtf8Line) == 0)
      utf8Lines.push_back(&l);
  }
  std::vector<ATCFileEntry> out(fileLines.size());
  for (size_t i = 0; i < fileLines.size(); ++i)
    if (!parseEntryLine(*fileLines[i], &out[i])) return false;
  // UTF-8 names are matched to entries by position, so they are used only when both lists have the
  // same length; otherwise name_utf8 stays empty.
  if (utf8Lines.size() == fileLines.size()) {
    for (size_t i = 0; i < utf8Lines.size(); ++i) {
      ATCFileEntry u;
      if (!parseEntryLine(*utf8Lines[i], &u)) return false;
      out[i].name_utf8 = u.name;
    }
  }
  *date = lines.size() > 1 ? lines[1] : std::string();
  *entries = std::move(out);
  return true;
}

// Decrypts 32 bytes in place. For Rijndael the ciphertext is saved first, because it is the chain
// value for the next block; blocks must therefore be passed in archive order, starting with the IV
// in mChain.
void ATCUnlocker_impl::decryptBlock(unsigned char* block) {
  if (oldFormat()) {
    mBlowfish.decrypt(block, block, kBlockSize);
    return;
  }
  unsigned char kept[kBlockSize];
  std::memcpy(kept, block, kBlockSize);
  mRijndael.decryptBlock(kept, block);
  for (size_t i = 0; i < kBlockSize; ++i) block[i] ^= mChain[i];
  std::memcpy(mChain, kept, kBlockSize);
}

int ATCUnlocker_impl::open(std::istream& input, const char* password) {
  input.clear();
  input.seekg(0, std::ios::end);
  const std::int64_t size = input.tellg();
  // A failed seek makes tellg return -1, which this test refuses too.
  if (size < static_cast<std::int64_t>(kVersionOffset)) return kNotArchive;

  unsigned char head[4];
  char token[kTokenSize];
  std::int64_t base = 0;
  std::int64_t end = size;
  if (!readAt(input, 0, head, 4) || !readAt(input, kTokenOffset, token, kTokenSize)) return kNotArchive;
  if (std::memcmp(token, kBrokenToken, kTokenSize) == 0) return kBroken;
  if (std::memcmp(token, kToken, kTokenSize) != 0) {
    // The archive may follow another file; its length is then the input's last 8 bytes.
    unsigned char tail[8];
    if (size < 8 || !readAt(input, size - 8, tail, 8)) return kNotArchive;
    std::uint64_t len = 0;
    // The length is little-endian, so it is built from the highest byte down. In a 1000-byte input
    // with length 600, the archive starts at 1000 - 8 - 600 = 392 and ends at 992.
    for (int i = 7; i >= 0; --i) len = (len << 8) | tail[i];
    if (len > static_cast<std::uint64_t>(size - 8) || len < kVersionOffset) return kNotArchive;
    base = size - 8 - static_cast<std::int64_t>(len);
    end = size - 8;
    if (!readAt(input, base, head, 4) || !readAt(input, base + kTokenOffset, token, kTokenSize) ||
        std::memcmp(token, kToken, kTokenSize) != 0)
      return kNotArchive;
  }
  // A null password stops after the token check, before any member is changed.
  if (password == nullptr) return kOk;

  unsigned char word[4];
  if (!readAt(input, base + kVersionOffset, word, 4)) return kNotArchive;
  const int version = getInt32(word);
  // 106-199 are refused; any other version is read as the Blowfish (up to 103) or the Rijndael format.
  if (version > kDataVersion && version < kFirstLaterVersion) {
    engine::log("ATCUnlocker", "data version %d is not supported", version);
    return kBadVersion;
  }
  data_version = version;

  unsigned char key[kKeySize];
  makeKey(password, key);
  std::int64_t headerPos;
  std::int64_t headerSize;
  unsigned char iv[kBlockSize] = {};
  if (!oldFormat()) {
    if (!readAt(input, base + kAlgorithmOffset, word, 4)) return kNotArchive;
    algorism_type = getInt32(word);
    if (!readAt(input, base + kHeaderSizeOffset, word, 4)) return kNotArchive;
    headerSize = getInt32(word);
    data_sub_version = head[0];
    // Earlier sub-versions do not define these two bytes, so defaults are used; a limit outside 1
    // to 10 also becomes 3.
    if (head[0] >= kDataSubVersion) {
      passwd_try_limit =
          static_cast<char>(head[2] >= 1 && head[2] <= kMaxTryLimit ? head[2] : kDefaultTryLimit);
      self_destruction = head[3] != 0;
    } else {
      passwd_try_limit = kDefaultTryLimit;
      self_destruction = false;
    }
    if (!readAt(input, base + kHeaderIvOffset, iv, kBlockSize)) return kNotArchive;
    mRijndael.makeKey(key, nullptr, kKeySize, kBlockSize);
    std::memcpy(mChain, iv, kBlockSize);
    headerPos = base + kRijndaelHeaderOffset;
  } else {
    // At most 31 password bytes go into the older key, followed by the suffix, and the result is
    // cut to the cipher's maximum.
    std::string bfKey(reinterpret_cast<const char*>(key),
                      strnlen(reinterpret_cast<const char*>(key), kKeySize - 1));
    bfKey += blowfishKeySuffix();
    if (bfKey.size() > Blowfish::kMaxKeySize) bfKey.resize(Blowfish::kMaxKeySize);
    if (!mBlowfish.setKey(bfKey.data(), bfKey.size())) return kWrongPassword;
    // In the older layout the first four bytes are the encrypted header's size instead of the
    // sub-version and flags.
    headerSize = getInt32(head);
    headerPos = base + kBlowfishHeaderOffset;
  }
  std::memset(key, 0, sizeof key);

  // The header is read in whole blocks, which must lie inside the input.
  const std::int64_t headerBlocks = (headerSize + kBlockSize - 1) / kBlockSize * kBlockSize;
  if (headerSize <= 0 || headerBlocks > end - headerPos) {
    engine::log("ATCUnlocker", "encrypted header size %lld does not fit the input",
                static_cast<long long>(headerSize));
    return kBadHeader;
  }
  std::string text(static_cast<size_t>(headerBlocks), '\0');
  auto* buf = reinterpret_cast<unsigned char*>(&text[0]);
  for (std::int64_t off = 0; off < headerBlocks; off += kBlockSize) {
    if (!readAt(input, headerPos + off, buf + off, kBlockSize)) return kNotArchive;
    decryptBlock(buf + off);
    // The mark must appear in the first decrypted block, so a wrong password is noticed after 32
    // bytes and the input is rewound for another try.
    if (off == 0 && memmem(buf, kBlockSize, kPasscodeMark, sizeof kPasscodeMark - 1) == nullptr) {
      input.clear();
      input.seekg(0);
      return kWrongPassword;
    }
  }
  // Removes the rounding to whole blocks, then the writer's zero fill, which would otherwise end
  // up in the last line.
  text.resize(static_cast<size_t>(headerSize));
  text.resize(strnlen(text.c_str(), text.size()));
  std::vector<ATCFileEntry> entries;
  std::string date;
  if (!parseHeader(text, &entries, &date)) return kBadHeader;

  std::int64_t pos = headerPos + headerBlocks;
  if (!oldFormat()) {
    // The data has its own IV behind the header blocks, replacing the chain value left by the
    // header.
    if (!readAt(input, pos, mChain, kBlockSize)) return kNotArchive;
    pos += kBlockSize;
  }
  if (mZStarted) inflateEnd(&mZ);
  mZ = z_stream{};
  mZStarted = mStreamEnded = false;
  mBuffer.clear();
  if (inflateInit(&mZ) != Z_OK) return kZlibError;
  mZStarted = true;
  // Entries, date and data range are replaced only after everything above has succeeded; a failed
  // open keeps the earlier ones.
  mEntries = std::move(entries);
  mDateText = std::move(date);
  mDataPos = pos;
  // Counts up to the archive's end, which leaves out the trailing 8-byte length of an appended
  // archive.
  mDataLength = end - pos;
  mDataRead = 0;
  return kOk;
}

// Loads the next block as inflate's input. Call it only when avail_in is 0, since mBlock is
// overwritten. False means fewer than 32 bytes remain or the read failed.
bool ATCUnlocker_impl::feedBlock(std::istream& input) {
  if (mDataLength - mDataRead < static_cast<std::int64_t>(kBlockSize)) return false;
  if (!readAt(input, mDataPos + mDataRead, mBlock, kBlockSize)) return false;
  mDataRead += kBlockSize;
  decryptBlock(mBlock);
  size_t n = kBlockSize;
  if (mDataLength - mDataRead < static_cast<std::int64_t>(kBlockSize)) {
    // Last block: its last byte v (1-32) counts the fill bytes when the block ends in v bytes of v.
    const unsigned char v = mBlock[kBlockSize - 1];
    bool fill = v >= 1 && v <= kBlockSize;
    // With a last byte of 5, the final five bytes must all be 5 and 27 bytes are passed on; if one
    // differs, the whole block is treated as data.
    for (size_t i = kBlockSize - (fill ? v : 0); fill && i < kBlockSize; ++i) fill = mBlock[i] == v;
    if (fill) n -= v;
  }
  mZ.next_in = mBlock;
  mZ.avail_in = static_cast<uInt>(n);
  return true;
}

int ATCUnlocker_impl::extractFileData(std::ostream& output, std::istream& input, std::int64_t length) {
  if (!mZStarted) return kZlibError;
  if (length < 0) length = 0;
  bool truncated = false;
  unsigned char window[kInflateWindow];
  // Inflates until the buffer covers this request. Asking for 100 bytes may produce 1024; the
  // other 924 stay in mBuffer as the start of the next entry.
  while (static_cast<std::int64_t>(mBuffer.size()) < length && !mStreamEnded) {
    if (mZ.avail_in == 0 && !feedBlock(input)) {
      truncated = true;
      break;
    }
    mZ.next_out = window;
    mZ.avail_out = kInflateWindow;
    const int ret = inflate(&mZ, Z_NO_FLUSH);
    mBuffer.append(reinterpret_cast<const char*>(window), kInflateWindow - mZ.avail_out);
    if (ret == Z_STREAM_END) {
      mStreamEnded = true;
    } else if (ret == Z_DATA_ERROR && oldFormat()) {
      // Older archives: what was inflated so far is the data.
      mStreamEnded = true;
    } else if (ret != Z_OK && ret != Z_BUF_ERROR) {
      engine::log("ATCUnlocker", "inflate failed (%d)", ret);
      return kZlibError;
    }
  }
  const size_t n =
      static_cast<size_t>(std::min<std::int64_t>(length, static_cast<std::int64_t>(mBuffer.size())));
  // What was inflated is written even when the data broke off; the error is returned afterwards.
  output.write(mBuffer.data(), static_cast<std::streamsize>(n));
  mBuffer.erase(0, n);
  if (!output) return kOutputError;
  if (truncated) {
    engine::log("ATCUnlocker", "archive data ends before its stream");
    return kZlibError;
  }
  return kOk;
}

int ATCUnlocker_impl::close() {
  if (!mZStarted) return kOk;
  // Cleared first so that the destructor does not end the stream again; extraction then returns 12
  // until the next successful open.
  mZStarted = false;
  return inflateEnd(&mZ) == Z_OK ? kOk : kZlibError;
}
