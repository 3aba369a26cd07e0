#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "game/util/ATCFileEntry.h"
#include "game/util/Clock.h"

class ATCLocker_impl;

// Writes a password-protected archive: open, add every entry, write the encrypted header, then feed
// the entries' contents in entry order, then close. Results are ATCFormat::Result codes.
class ATCLocker {
 public:
  ATCLocker();

  // Writes the plain header and sets the key from the password (null-terminated, at most 32 bytes used).
  // 0, or 9 when the output failed.
  int open(std::ostream& output, const char* password);
  // 0, or 5 when the name or the UTF-8 name is empty or holds a tab, a line feed or a zero byte.
  int addFileEntry(const ATCFileEntry& entry);
  // Writes the encrypted file list and the data IV and starts the compressor. 0, 9 or 12.
  int writeEncryptedHeader(std::ostream& output);
  // Feeds the next length bytes of input into the data stream. 0 when they are used up or the stream
  // has ended; 9 when the output fails or the input ends early; 12 on a compressor error.
  int writeFileData(std::ostream& output, std::istream& input, std::int64_t length);
  // Releases the compressor. 0, or 12 when the stream had not been finished.
  int close();

  char passwd_try_limit() const;
  void set_passwd_try_limit(char limit);
  bool self_destruction() const;
  void set_self_destruction(bool on);
  int compression_level() const;
  void set_compression_level(int level);
  time64 create_time() const;
  void set_create_time(time64 t);

 private:
  std::shared_ptr<ATCLocker_impl> mImpl;
};
