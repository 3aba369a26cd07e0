#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Resolves resource names through an ordered list of search paths and reads whole files.
class FileUtils {
 public:
  static FileUtils* getInstance();

  // The directory the game may write to, always ending in "/".
  const std::string& getWritablePath() const { return mWritablePath; }
  // Host and tests choose the writable directory; it is created when missing. Returns false when it cannot
  // be.
  bool setWritablePath(const std::string& path);

  // Replaces the list; every entry gets a trailing "/".
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path);
  const std::vector<std::string>& getSearchPaths() const { return mSearchPaths; }
  // Back to the start-up state: no search paths, the default writable directory, nothing cached.
  void reset();

  // Absolute names are used as given; relative ones are tried against each search path in order.
  // Returns "" when the file is found nowhere.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;

  // The whole file; empty when it is absent or unreadable.
  std::string getStringFromFile(const std::string& filename) const;
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

  // Writes a file so that a reader sees either the old or the new content: temporary file, fsync,
  // rename, fsync of the directory. Returns false (and logs why) when any step fails.
  static bool writeFileAtomically(const std::string& path, const void* data, size_t size);

 private:
  FileUtils();
  std::string mWritablePath;
  std::vector<std::string> mSearchPaths;
  mutable std::unordered_map<std::string, std::string> mFoundCache;
};

}  // namespace engine
