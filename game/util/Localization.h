#pragma once

#include <map>
#include <set>
#include <string>

namespace swutil {

// Key-to-text lookup in ".strings" files ("key" = "text"; lines), found on the engine's search path,
// or read from an encrypted archive holding the file when a password is set.
class Localization {
 public:
  static Localization* getInstance();
  static void deleteInstance();
  ~Localization();

  // The archive password (at most 31 bytes are used) and the archive file extension, for every instance.
  static void setCipher(const std::string& password, const std::string& extension);

  std::string getString(const std::string& key);
  // The key's text from "Localizable.strings", else from "LocalizableInApp.strings", else the default.
  std::string getString(const std::string& key, const std::string& defaultValue);
  // The key's text from the file's map, loading the file into the map on first use; the default when
  // the key is missing.
  std::string getString(const std::string& key, const std::string& defaultValue, const std::string& fileName,
                        std::map<std::string, std::string>& map);

  // Adds the entries of a strings text to the map; an entry already there is kept.
  static void parseStrings(const std::string& text, std::map<std::string, std::string>* map);

 private:
  Localization();
  // The whole strings text: the plain file, else the one entry of its encrypted archive; empty when neither.
  std::string loadText(const std::string& fileName);

  std::map<std::string, std::string> mStrings;
  std::map<std::string, std::string> mInAppStrings;
  std::set<std::string> mLoaded;
};

}  // namespace swutil
