#pragma once

#include <cstddef>

// Constants and result codes shared by the encrypted archive's writer and reader.
namespace ATCFormat {

enum Result {
  kOk = 0,
  kNotArchive = 3,
  kWrongPassword = 4,
  kNoName = 5,
  kBroken = 6,
  kBadHeader = 7,
  kBadVersion = 8,
  kOutputError = 9,
  kNoEntry = 11,
  kZlibError = 12,
};

constexpr size_t kBlockSize = 32;
constexpr size_t kKeySize = 32;
constexpr size_t kTokenSize = 16;
constexpr char kToken[] = "_AttacheCaseData";
constexpr char kBrokenToken[] = "_Atc_Broken_Data";

constexpr int kDataVersion = 105;
// Data versions up to this one use Blowfish and the short plain header.
constexpr int kLastBlowfishVersion = 103;
// Versions from kDataVersion + 1 up to this one (exclusive) are refused.
constexpr int kFirstLaterVersion = 200;
constexpr int kDataSubVersion = 6;
constexpr int kAlgorithmRijndael = 1;
constexpr int kDefaultTryLimit = 3;
constexpr int kMaxTryLimit = 10;

// Plain header offsets (from the archive's start).
constexpr size_t kTokenOffset = 4;
constexpr size_t kVersionOffset = 20;
constexpr size_t kBlowfishHeaderOffset = 24;
constexpr size_t kAlgorithmOffset = 24;
constexpr size_t kHeaderSizeOffset = 28;
constexpr size_t kHeaderIvOffset = 32;
constexpr size_t kRijndaelHeaderOffset = 64;

// Header text pieces.
constexpr char kPasscodeMark[] = "Passcode";
constexpr char kHeaderStart[] = "Passcode:AttacheCase\n\r\nLastDateTime:";
constexpr char kDateFormat[] = "%Y/%m/%d %H:%M:%S";
constexpr char kLineBreak[] = "\n\r\n";
constexpr char kFileLine[] = "Fn_";
constexpr char kUtf8Line[] = "U_";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr long long kDayOfEpoch = 719163;  // day number of 1970-01-01

// Copies a password (null-terminated, or a key buffer of kKeySize bytes) into a zero-filled key buffer.
void makeKey(const char* password, unsigned char (&key)[kKeySize]);

}  // namespace ATCFormat
