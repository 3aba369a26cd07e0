#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "game/util/Clock.h"

namespace swutil {

// Text, time, directory and zip helpers.
class Util {
 public:
  static Util* getInstance();
  static void deleteInstance();
  ~Util();

  // Unpacks the zip archive directory + name into directory (which ends in "/"). Every entry name is
  // checked first: an absolute name, a ".." segment, a backslash or a path leading outside the
  // directory refuses the whole archive. Each file is written under a temporary name and renamed when
  // complete, so a failed unpack (read, write, close or checksum error) leaves no partial file behind.
  // Returns false on any failure.
  bool unzip(const std::string& directory, const std::string& name);
  // The names of the archive's entries in archive order, each cut to 100 bytes. Empty when the archive
  // cannot be read; the names read so far when an entry cannot.
  std::vector<std::string> getInZipFileName(const std::string& directory, const std::string& name);

  // printf-style formatting; empty when formatting fails.
  std::string sprintfString(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::string IntToString(int value);
  // The int at the start of the text as a stream reads it; 0 when there is none.
  int StringToInt(const std::string& text);
  int StringToInt(const char* text);
  // Broken-down time of "YYYY/MM/DD hh:mm:ss" (year - 1900, month - 1); all zero for a text shorter
  // than that layout.
  std::tm getTimeFmt(const std::string& text);
  // "hh:mm:ss" of to - from (hours may take more digits); "00:00:00" when to is not after from.
  std::string diffTimeFmt(time64 from, time64 to);
  // Creates the directory (mode 0755 under the process's umask). True when it exists afterwards.
  bool createDirectory(const std::string& path);
  // Replaces every occurrence of from by to, searching again from the start after each replacement.
  // An empty from changes nothing; when to contains from, each replacement is made once, left to right.
  std::string changeCode(const std::string& text, const std::string& from, const std::string& to);
  // 1, 2, ..., 999, then 1 again.
  int getUniqueNumToPlus();
  // -1, -2, ..., -999, then -1 again.
  int getUniqueNumToMinus();

 private:
  Util();
  // Writes the current entry of the open archive to target through a temporary file.
  bool extractCurrent(void* zip, const std::string& target);

  int mPlus = 0;
  int mMinus = 0;
};

}  // namespace swutil
