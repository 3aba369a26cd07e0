#pragma once

#include <zlib.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/util/ATCFileEntry.h"
#include "game/util/ATCFormat.h"
#include "game/util/Blowfish.h"
#include "game/util/CRijndael.h"

// The archive reader behind ATCUnlocker.
class ATCUnlocker_impl {
 public:
  ATCUnlocker_impl() = default;
  ~ATCUnlocker_impl();
  ATCUnlocker_impl(const ATCUnlocker_impl&) = delete;
  ATCUnlocker_impl& operator=(const ATCUnlocker_impl&) = delete;

  int open(std::istream& input, const char* password);
  int extractFileData(std::ostream& output, std::istream& input, std::int64_t length);
  int close();

  const std::vector<ATCFileEntry>& entries() const { return mEntries; }
  const std::string& dateText() const { return mDateText; }

  int data_version = ATCFormat::kDataVersion;
  int data_sub_version = ATCFormat::kDataSubVersion;
  int algorism_type = ATCFormat::kAlgorithmRijndael;
  char passwd_try_limit = ATCFormat::kDefaultTryLimit;
  bool self_destruction = false;

  // The process-wide Blowfish key suffix (a setting; its default is the format's value).
  static std::string& blowfishKeySuffix();

  // Parses a decrypted header text into entries and the date line; false when it is malformed.
  static bool parseHeader(const std::string& text, std::vector<ATCFileEntry>* entries, std::string* date);

 private:
  bool oldFormat() const { return data_version <= ATCFormat::kLastBlowfishVersion; }
  // Decrypts one 32-byte block in place, chaining for the newer format.
  void decryptBlock(unsigned char* block);
  // Reads the next data block into mBlock and hands it to the decompressor; false when none is left.
  bool feedBlock(std::istream& input);

  std::vector<ATCFileEntry> mEntries;
  std::string mDateText;
  CRijndael mRijndael;
  Blowfish mBlowfish;
  unsigned char mChain[ATCFormat::kBlockSize] = {};
  unsigned char mBlock[ATCFormat::kBlockSize] = {};
  std::int64_t mDataPos = 0;
  std::int64_t mDataLength = 0;
  std::int64_t mDataRead = 0;
  z_stream mZ{};
  bool mZStarted = false;
  bool mStreamEnded = false;
  std::string mBuffer;
};
