/*
 * Looks up display text by key, loading each strings file the first time a lookup needs it. A
 * lookup goes from getString() through loadText(), which prefers a plain file and falls back to an
 * archive, to parseStrings(), which fills the map. The cipher settings are shared by all instances
 * and must be set before the first lookup that needs them, because a file is not loaded again even
 * if it came back empty.
 */
#include "game/util/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "game/util/ATCFormat.h"
#include "game/util/ATCUnlocker.h"

namespace swutil {

namespace {

constexpr char kTag[] = "swutil";
constexpr char kStringsFile[] = "Localizable.strings";
constexpr char kInAppStringsFile[] = "LocalizableInApp.strings";
constexpr char kStringsSuffix[] = ".strings";
constexpr char kJapaneseDir[] = "ja.lproj";
constexpr char kOtherDir[] = "en.lproj";
// Leaves at least one zero byte at the end of the key buffer, so the password stays terminated.
constexpr size_t kMaxPasswordBytes = ATCFormat::kKeySize - 1;

Localization* sInstance = nullptr;
std::string sPassword;
std::string sExtension;

std::string trimLeft(const std::string& s, const char* set) {
  size_t b = s.find_first_not_of(set);
  return b == std::string::npos ? std::string() : s.substr(b);
}

std::string trimRight(const std::string& s, const char* set) {
  size_t e = s.find_last_not_of(set);
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The one entry of the encrypted archive at path; empty on any failure.
std::string readArchive(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  char key[ATCFormat::kKeySize] = {};
  std::copy_n(sPassword.data(), std::min(sPassword.size(), kMaxPasswordBytes), key);
  ATCUnlocker unlocker;
  int r = unlocker.open(in, key);
  ATCFileEntry entry;
  // Zero or several entries count as an error, as there would be no single text to return.
  if (r == 0 && unlocker.getEntryLength() != 1) r = ATCFormat::kNoEntry;
  if (r == 0) r = unlocker.getEntry(&entry, 0);
  std::ostringstream out;
  // An empty entry skips extraction and gives an empty text without being logged as a failure.
  if (r == 0 && entry.size > 0) r = unlocker.extractFileData(out, in, entry.size);
  unlocker.close();
  // Output written before a failed extraction is dropped, so callers do not see half a file.
  if (r != 0) {
    engine::log(kTag, "cannot read strings archive %s (%d)", path.c_str(), r);
    return std::string();
  }
  return out.str();
}

}  // namespace

Localization* Localization::getInstance() {
  if (sInstance == nullptr) sInstance = new Localization();
  return sInstance;
}

void Localization::deleteInstance() {
  // The destructor clears sInstance, so the next getInstance() starts with empty maps and reads
  // the files again; the cipher settings survive.
  delete sInstance;
}

Localization::Localization() = default;

Localization::~Localization() {
  if (sInstance == this) sInstance = nullptr;
}

void Localization::setCipher(const std::string& password, const std::string& extension) {
  sPassword = password;
  sExtension = extension;
}

std::string Localization::getString(const std::string& key) {
  return getString(key, std::string());
}

std::string Localization::getString(const std::string& key, const std::string& defaultValue) {
  // Passing an empty default makes a miss visible here. A key whose text is empty in the first
  // file therefore also moves on to the second.
  std::string text = getString(key, std::string(), kStringsFile, mStrings);
  if (text.empty()) text = getString(key, defaultValue, kInAppStringsFile, mInAppStrings);
  return text;
}

std::string Localization::getString(const std::string& key, const std::string& defaultValue,
                                    const std::string& fileName, std::map<std::string, std::string>& map) {
  // The name is recorded before loading, so a missing file is tried once per instance. Use the
  // same map for a given file name each time, since only the first call fills one.
  if (mLoaded.insert(fileName).second) parseStrings(loadText(fileName), &map);
  auto it = map.find(key);
  return it == map.end() ? defaultValue : it->second;
}

std::string Localization::loadText(const std::string& fileName) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const bool japanese = engine::Application::getCurrentLanguage() == engine::LanguageType::JAPANESE;
  const std::string dir = std::string(japanese ? kJapaneseDir : kOtherDir) + "/";
  const auto& paths = files->getSearchPaths();
  if (std::find(paths.begin(), paths.end(), dir) == paths.end()) files->addSearchPath(dir);

  if (files->isFileExist(fileName)) return files->getStringFromFile(fileName);
  if (sPassword.empty()) return std::string();
  std::string name = fileName;
  // The suffix is replaced, not extended: with extension "abc", "Localizable.strings" becomes
  // "Localizable.abc". The extension is given without its dot.
  if (!sExtension.empty()) {
    const size_t n = sizeof kStringsSuffix - 1;
    if (name.size() >= n && name.compare(name.size() - n, n, kStringsSuffix) == 0)
      name.resize(name.size() - n);
    name += "." + sExtension;
  }
  const std::string path = files->fullPathForFilename(name);
  return path.empty() ? std::string() : readArchive(path);
}

void Localization::parseStrings(const std::string& text, std::map<std::string, std::string>* map) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The key ends before the character in front of "=" (the blank of "key" = "value").
    std::string key = eq == 0 ? std::string() : line.substr(0, eq - 1);
    key = trimRight(trimLeft(key, " \""), " \"");
    std::string value = trimLeft(line.substr(eq + 1), " \"");
    // The carriage return of a CRLF line goes first, since it would shield the closing quote and
    // semicolon from the second trim: b";\r becomes b"; and then b.
    value = trimRight(trimRight(value, " \r"), " \";");
    // Turns each written backslash and n into a real line break, then searches on from behind it.
    for (size_t p = value.find("\\n"); p != std::string::npos; p = value.find("\\n", p + 1))
      value.replace(p, 2, "\n");
    map->emplace(key, value);
  }
}

}  // namespace swutil
