#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/platform/SaveDataIF.h"

// Save storage in memory for tests and fuzz targets. It can hold a text with or without its zero byte,
// can refuse reads or writes, and counts the writes.
class MemorySaveStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return stored; }
  bool write(const char* data, int length) override {
    ++writes;
    if (failWrites) return false;
    bytes.assign(data, static_cast<size_t>(length));
    stored = true;
    return true;
  }
  // The Java side's contract: the stored bytes plus one zero byte, or null for no bytes.
  char* read() override {
    if (!stored || failReads) return nullptr;
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = 0;
    return copy;
  }
  void store(const std::string& text) {
    bytes = text;
    stored = true;
  }

  std::string bytes;
  bool stored = false;
  bool failWrites = false;
  bool failReads = false;
  int writes = 0;
};
