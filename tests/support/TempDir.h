#pragma once

#include <string>

// A fresh directory under the system's temporary directory, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory's path, ending in "/".
  const std::string& path() const { return mPath; }
  // Writes a file below the directory (creating its parents) and returns its full path.
  std::string write(const std::string& relative, const std::string& content) const;

 private:
  std::string mPath;
};
