/*
 * Makes a uniquely named directory, writes files into it and removes the whole tree when the
 * object goes.
 */
#include "tests/support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/brindo2-test-XXXXXX";
  // mkdtemp replaces the X's in pattern itself, so the string holds the real path afterwards.
  if (!mkdtemp(pattern.data())) {
    perror("mkdtemp");
    abort();
  }
  mPath = pattern + "/";
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ec;
  std::filesystem::remove_all(mPath, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
  std::string full = mPath + relative;
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  std::ofstream(full, std::ios::binary) << content;
  return full;
}
