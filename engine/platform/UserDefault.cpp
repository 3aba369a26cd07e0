/*
 * Keeps boolean settings as text in a map that is filled from a file when the instance is created.
 * Setters change only the map; flush rewrites the whole file from it. Destroying the instance
 * drops whatever was not flushed, and the next getInstance loads again.
 */
#include "engine/platform/UserDefault.h"

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
UserDefault* sInstance = nullptr;
std::string sFilePathOverride;
const char* const kFileName = "UserDefault.txt";
}  // namespace

UserDefault* UserDefault::getInstance() {
  if (!sInstance) sInstance = new UserDefault();
  return sInstance;
}

void UserDefault::destroyInstance() {
  delete sInstance;
  sInstance = nullptr;
}

void UserDefault::setFilePathForTest(const std::string& path) {
  sFilePathOverride = path;
  // The current instance holds values from the previous file, so it is dropped and the next one
  // loads from the new path.
  destroyInstance();
}

std::string UserDefault::getFilePath() {
  // Worked out on every call, so without an override it follows the current writable directory.
  return sFilePathOverride.empty() ? FileUtils::getInstance()->getWritablePath() + kFileName
                                   : sFilePathOverride;
}

UserDefault::UserDefault() {
  load();
}

// One "key=value" line per entry; lines without "=" are skipped, so a damaged file loses only those lines.
void UserDefault::load() {
  std::string text = FileUtils::getInstance()->getStringFromFile(getFilePath());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    size_t eq = line.find('=');
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". A line with an empty key
    // is skipped, and a repeated key keeps its last value.
    if (eq != std::string::npos && eq > 0) mValues[line.substr(0, eq)] = line.substr(eq + 1);
    pos = end + 1;
  }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
  auto it = mValues.find(key);
  if (it == mValues.end()) return defaultValue;
  if (it->second == "true") return true;
  if (it->second == "false") return false;
  // Text other than "true" or "false" counts as not set.
  return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
  // An "=" or a line break in a key would be split differently by load, so such keys are ignored,
  // as are empty ones.
  if (key.empty() || key.find_first_of("=\n") != std::string::npos) return;
  mValues[key] = value ? "true" : "false";
}

bool UserDefault::flush() {
  std::string text;
  for (const auto& kv : mValues) text += kv.first + "=" + kv.second + "\n";
  return FileUtils::writeFileAtomically(getFilePath(), text.data(), text.size());
}

}  // namespace engine
