#pragma once

#include <cstdint>
#include <string>

#include "game/util/Clock.h"

// One file listed in an encrypted archive.
struct ATCFileEntry {
  std::string name;
  std::string name_utf8;
  // Bytes of data; negative for an entry without data (written as "*").
  std::int64_t size = 0;
  int attributes = 0;
  // The file's first and second time stamps, epoch seconds.
  time64 time1 = 0;
  time64 time2 = 0;
};
