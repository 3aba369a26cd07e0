/*
 * Produces an archive as a plain header, an encrypted text listing the entries, and one deflate
 * stream holding their contents back to back. Both encrypted parts pass through the same 32-byte
 * output block and chaining value, each starting from its own IV. The calls must run in order:
 * open sets the cipher key, the encrypted header fixes the total size, and that total tells the
 * data step when to finish the stream. Closing adds no output and only frees a compressor that is
 * still open.
 */
#include "game/util/ATCLocker_impl.h"

#include <cstring>
#include <ctime>
#include <istream>
#include <ostream>

#include "engine/base/Log.h"
#include "game/util/Isaac.h"
#include "game/util/Random.h"

using namespace ATCFormat;

namespace {

// Low byte first whatever the host's byte order, as the reader expects: 105 is written as 69 00 00
// 00 in hex.
void putInt32(std::ostream& out, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
               static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
  out.write(b, 4);
}

// A tab ends the name in its header line, a line feed ends the line, a zero byte ends the text.
bool breaksHeaderLine(const std::string& s) {
  return s.find_first_of("\t\n", 0, 2) != std::string::npos || s.find('\0') != std::string::npos;
}

// "size \t attributes \t day1 \t ms1 \t day2 \t ms2" of one entry.
std::string entryFields(const ATCFileEntry& e) {
  // Splits a time into a day number and the milliseconds since midnight UTC: 90061 seconds gives
  // day 719164 and 3661000 ms, which is 01:01:01.
  auto timeFields = [](time64 t) {
    time_t tt = static_cast<time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    long long day = static_cast<long long>(t / 86400) + kDayOfEpoch;
    long long ms = tm.tm_hour * 3600000LL + tm.tm_min * 60000LL + tm.tm_sec * 1000LL;
    return std::to_string(day) + "\t" + std::to_string(ms);
  };
  std::string size = e.size < 0 ? "*" : std::to_string(e.size);
  return size + "\t" + std::to_string(e.attributes) + "\t" + timeFields(e.time1) + "\t" + timeFields(e.time2);
}

}  // namespace

ATCLocker_impl::ATCLocker_impl() : create_time(Clock::now()) {}

ATCLocker_impl::~ATCLocker_impl() {
  // Covers a writer dropped before its stream was finished; mZEnded keeps the compressor from
  // being freed twice.
  if (mZStarted && !mZEnded) deflateEnd(&mZ);
}

int ATCLocker_impl::open(std::ostream& output, const char* password) {
  // The reader takes bytes 2 and 3 as try limit and self-destruction flag only when byte 0, the
  // sub-version, is at least 6.
  const char head[4] = {static_cast<char>(kDataSubVersion), 0, passwd_try_limit,
                        static_cast<char>(self_destruction ? 1 : 0)};
  output.write(head, 4);
  output.write(kToken, kTokenSize);
  putInt32(output, kDataVersion);
  putInt32(output, kAlgorithmRijndael);
  unsigned char key[kKeySize];
  makeKey(password, key);
  mCipher.makeKey(key, nullptr, kKeySize, kBlockSize);
  std::memset(key, 0, sizeof key);
  if (!output) {
    engine::log("ATCLocker", "writing the plain header failed");
    return kOutputError;
  }
  return kOk;
}

int ATCLocker_impl::addFileEntry(const ATCFileEntry& entry) {
  // Such a name would split its header line and make the archive unreadable.
  if (entry.name.empty() || entry.name_utf8.empty() || breaksHeaderLine(entry.name) ||
      breaksHeaderLine(entry.name_utf8))
    return kNoName;
  mEntries.push_back(entry);
  return kOk;
}

std::string ATCLocker_impl::buildHeaderText() {
  std::tm tm = Clock::localTime(create_time);
  char date[64];
  if (std::strftime(date, sizeof date, kDateFormat, &tm) == 0) date[0] = '\0';
  const std::string start = std::string(kHeaderStart) + date + kLineBreak;
  std::string text = start;
  // Starts from zero so that building the text again does not count the sizes twice.
  mTotalSize = 0;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    const ATCFileEntry& e = mEntries[i];
    text += kFileLine + std::to_string(i) + ":" + e.name + "\t" + entryFields(e) + "\r\n";
    if (e.size > 0) mTotalSize += e.size;
  }
  // The list is repeated with the UTF-8 names. Both passes must keep the same entry order and
  // count, because the reader pairs the lines by position.
  text += kByteOrderMark;
  text += start;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    const ATCFileEntry& e = mEntries[i];
    text += kUtf8Line + std::to_string(i) + ":" + e.name_utf8 + "\t" + entryFields(e) + "\r\n";
  }
  return text;
}

void ATCLocker_impl::makeIv(unsigned char (&iv)[kBlockSize]) {
  Isaac rng;
  // Fills the whole seed array before randinit(true) mixes it into the generator state; next is
  // called only after that.
  for (auto& w : rng.randrsl) w = Random::arc4random();
  rng.randinit(true);
  for (size_t i = 0; i < kBlockSize; i += 4) {
    std::uint32_t v = rng.next();
    for (size_t k = 0; k < 4; ++k) iv[i + k] = static_cast<unsigned char>(v >> (8 * k));
  }
}

// Cipher block chaining: the block is XORed with the previous ciphertext and the result becomes
// the next chain value. mOut must hold 32 valid bytes, and mChain an IV before the first block.
bool ATCLocker_impl::writeBlock(std::ostream& output) {
  for (size_t i = 0; i < kBlockSize; ++i) mOut[i] ^= mChain[i];
  mCipher.encryptBlock(mOut, mChain);
  output.write(reinterpret_cast<const char*>(mChain), kBlockSize);
  mOutFill = 0;
  return static_cast<bool>(output);
}

int ATCLocker_impl::writeEncryptedHeader(std::ostream& output) {
  std::string text = buildHeaderText();
  // Rounds up to whole blocks, so 100 bytes become 128 and 128 stay 128. The padded size is what
  // gets stored; the reader cuts the text at the first zero byte.
  const size_t padded = (text.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
  text.resize(padded, '\0');
  putInt32(output, static_cast<std::int32_t>(padded));
  unsigned char iv[kBlockSize];
  makeIv(iv);
  output.write(reinterpret_cast<const char*>(iv), kBlockSize);
  std::memcpy(mChain, iv, kBlockSize);
  // The results of writeBlock can be ignored here, since a failed stream stays failed and is
  // tested after the loop.
  for (size_t off = 0; off < padded; off += kBlockSize) {
    std::memcpy(mOut, text.data() + off, kBlockSize);
    writeBlock(output);
  }
  // The data gets a fresh IV, stored right behind the header text, and the chain restarts from it.
  makeIv(iv);
  output.write(reinterpret_cast<const char*>(iv), kBlockSize);
  std::memcpy(mChain, iv, kBlockSize);
  if (!output) {
    engine::log("ATCLocker", "writing the encrypted header failed");
    return kOutputError;
  }

  // Frees the compressor of an earlier header written by this object before its state is
  // overwritten.
  if (mZStarted && !mZEnded) deflateEnd(&mZ);
  mZ = z_stream{};
  mZStarted = mZEnded = mFinished = false;
  mFed = 0;
  mOutFill = 0;
  if (deflateInit(&mZ, compression_level) != Z_OK) {
    engine::log("ATCLocker", "deflateInit failed (level %d)", compression_level);
    return kZlibError;
  }
  mZStarted = true;
  // With nothing to store the stream can end at once.
  if (mTotalSize == 0) return compress(output, nullptr, 0, true);
  return kOk;
}

// Lets deflate write straight into the free part of mOut and sends the block each time it fills. A
// partial block stays there for the next call, so pieces need not line up with blocks. If 40
// compressed bytes come out in total, 32 are written and 8 wait; finishing then adds 24 bytes of
// value 24.
int ATCLocker_impl::compress(std::ostream& output, const unsigned char* data, size_t size, bool finish) {
  mZ.next_in = const_cast<Bytef*>(data);
  mZ.avail_in = static_cast<uInt>(size);
  int ret;
  do {
    mZ.next_out = mOut + mOutFill;
    mZ.avail_out = static_cast<uInt>(kBlockSize - mOutFill);
    ret = deflate(&mZ, finish ? Z_FINISH : Z_NO_FLUSH);
    if (ret == Z_STREAM_ERROR) return kZlibError;
    mOutFill = kBlockSize - mZ.avail_out;
    if (mOutFill == kBlockSize && !writeBlock(output)) return kOutputError;
  } while (mZ.avail_in > 0 || (finish && ret != Z_STREAM_END));
  if (!finish) return kOk;

  // The stream always ends with a padding block part: n data bytes are followed by 32 - n bytes of
  // value 32 - n; a stream ending on a block boundary gets a whole block of value 32.
  const auto pad = static_cast<unsigned char>(kBlockSize - mOutFill);
  std::memset(mOut + mOutFill, pad, pad);
  mOutFill = kBlockSize;
  if (!writeBlock(output)) return kOutputError;
  mFinished = true;
  mZEnded = true;
  return deflateEnd(&mZ) == Z_OK ? kOk : kZlibError;
}

int ATCLocker_impl::writeFileData(std::ostream& output, std::istream& input, std::int64_t length) {
  if (!mZStarted) return kZlibError;
  if (mFinished) return kOk;
  unsigned char piece[kBlockSize];
  while (length > 0) {
    const auto want =
        static_cast<std::streamsize>(length < static_cast<std::int64_t>(kBlockSize) ? length : kBlockSize);
    input.read(reinterpret_cast<char*>(piece), want);
    // A short read is accepted and the loop asks again for the rest; only a read that yields
    // nothing counts as a failure.
    const std::streamsize got = input.gcount();
    if (got <= 0) {
      engine::log("ATCLocker", "input ended %lld bytes early", static_cast<long long>(length));
      return kOutputError;
    }
    length -= got;
    mFed += got;
    // The stream ends with the last byte the header promised, even in the middle of a call; input
    // beyond that piece is left unread.
    const bool finish = mFed >= mTotalSize;
    int r = compress(output, piece, static_cast<size_t>(got), finish);
    if (r != kOk) return r;
    if (finish) return kOk;
  }
  if (mFed >= mTotalSize) return compress(output, nullptr, 0, true);
  return kOk;
}

int ATCLocker_impl::close() {
  if (!mZStarted || mZEnded) return kOk;
  mZEnded = true;
  return deflateEnd(&mZ) == Z_OK ? kOk : kZlibError;
}
