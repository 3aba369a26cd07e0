/*
 * Reads a bitmap-font description line by line into a line height, a texture name and a table of
 * glyphs keyed by code point. create looks in a process-wide cache first, and otherwise loads the
 * file and hands its text to createWithText, which accepts only what parse finds usable. The cache
 * owns the one reference of each description it holds, so a caller that keeps the pointer must
 * retain it to survive purgeCachedData.
 */
#include "engine/node/BMFontConfiguration.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
std::map<std::string, BMFontConfiguration*>& cache() {
  // The map is allocated once and not deleted, so no static destructor takes it away at exit.
  static auto* sCache = new std::map<std::string, BMFontConfiguration*>();
  return *sCache;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairsOf(const std::string& line, std::string* head) {
  std::map<std::string, std::string> out;
  size_t i = 0, n = line.size();
  auto skip = [&] {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skip();
  size_t start = i;
  while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
  *head = line.substr(start, i - start);
  while (i < n) {
    skip();
    size_t keyStart = i;
    while (i < n && line[i] != '=' && line[i] != ' ') ++i;
    std::string key = line.substr(keyStart, i - keyStart);
    // A word without "=" is dropped, and the scan goes on after it.
    if (i >= n || line[i] != '=') continue;
    ++i;
    std::string value;
    if (i < n && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line; i then becomes n + 1, which still ends the
      // loop.
      if (close == std::string::npos) close = n;
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(valueStart, i - valueStart);
    }
    // A key repeated on one line keeps its last value.
    out[key] = value;
  }
  return out;
}

// A missing key and a value that does not start with a number both read as 0.
float num(const std::map<std::string, std::string>& m, const char* key) {
  auto it = m.find(key);
  return it == m.end() ? 0.0f : static_cast<float>(std::strtod(it->second.c_str(), nullptr));
}
}  // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
  auto it = cache().find(fntFile);
  if (it != cache().end()) return it->second;
  std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
  std::string text = path.empty() ? "" : FileUtils::getInstance()->getStringFromFile(path);
  BMFontConfiguration* config = createWithText(text, path);
  if (!config) {
    log("BMFont", "cannot use bitmap font %s", fntFile.c_str());
    return nullptr;
  }
  // Keyed by the name as given, not the resolved path. Failures are not stored, so a later call
  // tries the file again.
  cache()[fntFile] = config;
  return config;
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text,
                                                         const std::string& fntPath) {
  BMFontConfiguration* config = new BMFontConfiguration();
  if (text.empty() || !config->parse(text, fntPath)) {
    config->release();
    return nullptr;
  }
  return config;
}

void BMFontConfiguration::purgeCachedData() {
  for (auto& kv : cache()) kv.second->release();
  cache().clear();
}

bool BMFontConfiguration::parse(const std::string& text, const std::string& fntPath) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string head;
    auto kv = pairsOf(line, &head);
    if (head == "common") {
      mLineHeight = num(kv, "lineHeight");
    } else if (head == "page") {
      auto file = kv.find("file");
      if (file == kv.end()) continue;
      // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so dir is empty and the
      // file name is used as it stands. For "fonts/a.fnt" dir is "fonts/".
      std::string dir = fntPath.substr(0, fntPath.find_last_of('/') + 1);
      std::string sibling = dir + file->second;
      mTextureFile = !dir.empty() && FileUtils::getInstance()->isFileExist(sibling) ? sibling : file->second;
    } else if (head == "char") {
      double id = num(kv, "id");
      // Checked before the cast, because converting a negative or too large floating-point value
      // to char32_t is undefined. Code points up to 0x10FFFF pass through num's float without
      // rounding.
      if (id < 0 || id > 0x10FFFF) continue;
      Glyph g;
      g.rect = Rect(num(kv, "x"), num(kv, "y"), num(kv, "width"), num(kv, "height"));
      g.xOffset = num(kv, "xoffset");
      g.yOffset = num(kv, "yoffset");
      g.xAdvance = num(kv, "xadvance");
      mGlyphs[static_cast<char32_t>(id)] = g;
    }
  }
  return mLineHeight > 0 && !mGlyphs.empty();
}

const BMFontConfiguration::Glyph* BMFontConfiguration::getGlyph(char32_t codePoint) const {
  auto it = mGlyphs.find(codePoint);
  return it == mGlyphs.end() ? nullptr : &it->second;
}

}  // namespace engine
