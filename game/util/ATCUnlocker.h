#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "game/util/ATCFileEntry.h"

class ATCUnlocker_impl;

// Reads a password-protected archive: open, look at the entries, then extract their contents in
// entry order from the same input. Results are ATCFormat::Result codes.
class ATCUnlocker {
 public:
  ATCUnlocker();

  // Reads the plain and encrypted headers. password is null-terminated (at most 32 bytes used); with a
  // null password only the archive token is checked. 0 or an error code (4: wrong password, input
  // rewound to its start).
  int open(std::istream& input, const char* password);
  size_t getEntryLength() const;
  // Copies entry index into entry; 11 when there is no such entry.
  int getEntry(ATCFileEntry* entry, size_t index) const;
  // Writes the next length bytes of the archived data to output. 0; 9 when the output fails;
  // 12 on a decompression error or when the data ends before the stream does.
  int extractFileData(std::ostream& output, std::istream& input, std::int64_t length);
  // Ends the decompressor. 0, or 12.
  int close();

  int data_version() const;
  int data_sub_version() const;
  int algorism_type() const;
  char passwd_try_limit() const;
  bool self_destruction() const;

  // The fixed text appended to the password to make the Blowfish key of older archives.
  static const std::string& blowfishKeySuffix();
  static void setBlowfishKeySuffix(const std::string& suffix);

 private:
  std::shared_ptr<ATCUnlocker_impl> mImpl;
};
