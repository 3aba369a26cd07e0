#pragma once

#include <zlib.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/util/ATCFileEntry.h"
#include "game/util/ATCFormat.h"
#include "game/util/CRijndael.h"
#include "game/util/Clock.h"

// The archive writer behind ATCLocker.
class ATCLocker_impl {
 public:
  ATCLocker_impl();
  ~ATCLocker_impl();
  ATCLocker_impl(const ATCLocker_impl&) = delete;
  ATCLocker_impl& operator=(const ATCLocker_impl&) = delete;

  int open(std::ostream& output, const char* password);
  int addFileEntry(const ATCFileEntry& entry);
  int writeEncryptedHeader(std::ostream& output);
  int writeFileData(std::ostream& output, std::istream& input, std::int64_t length);
  int close();

  char passwd_try_limit = ATCFormat::kDefaultTryLimit;
  bool self_destruction = false;
  int compression_level = Z_DEFAULT_COMPRESSION;
  time64 create_time;

  // The header text for the entries added so far (also adds up their total size).
  std::string buildHeaderText();

 private:
  // Fills an IV from ISAAC seeded from the system's random source.
  static void makeIv(unsigned char (&iv)[ATCFormat::kBlockSize]);
  // Chains, encrypts and writes the full output block.
  bool writeBlock(std::ostream& output);
  // Runs the compressor over the given input; finish ends the stream and writes the padded last block.
  int compress(std::ostream& output, const unsigned char* data, size_t size, bool finish);

  CRijndael mCipher;
  std::vector<ATCFileEntry> mEntries;
  std::int64_t mTotalSize = 0;
  std::int64_t mFed = 0;
  z_stream mZ{};
  bool mZStarted = false;
  bool mZEnded = false;
  bool mFinished = false;
  unsigned char mChain[ATCFormat::kBlockSize] = {};
  unsigned char mOut[ATCFormat::kBlockSize] = {};
  size_t mOutFill = 0;
};
