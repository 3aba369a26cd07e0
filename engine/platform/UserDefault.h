#pragma once

#include <map>
#include <string>

namespace engine {

// The key-value store: a small map kept in a file of the writable directory.
// Values survive a new instance once flushed.
class UserDefault {
 public:
  static UserDefault* getInstance();
  // Forgets the instance so the next getInstance() reads the file again (tests and restarts).
  static void destroyInstance();

  bool getBoolForKey(const std::string& key, bool defaultValue) const;
  void setBoolForKey(const std::string& key, bool value);
  // Writes every value to the file at once (atomically). Returns false when the write failed.
  bool flush();

  // The file behind the store: "UserDefault.txt" in the writable directory unless a test sets another.
  static void setFilePathForTest(const std::string& path);
  static std::string getFilePath();

 private:
  UserDefault();
  void load();
  std::map<std::string, std::string> mValues;
};

}  // namespace engine
