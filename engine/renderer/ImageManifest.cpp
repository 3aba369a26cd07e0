/*
 * Reads a text list of pictures, one per line, and looks them up by full name or by bare file
 * name. loadFile reads the text and passes it to loadString, which clears the old list, checks
 * each line and records the bad ones without stopping. Entries sit in one vector, and two maps
 * hold indices into it, so the three must be filled and cleared together.
 */
#include "engine/renderer/ImageManifest.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct ShapeName {
  const char* word;
  PlaceholderHint::Shape shape;
};

// Several words may share a shape: "button" draws as PANEL.
const ShapeName kShapes[] = {
    {"box", PlaceholderHint::Shape::BOX},       {"egg", PlaceholderHint::Shape::EGG},
    {"panel", PlaceholderHint::Shape::PANEL},   {"button", PlaceholderHint::Shape::PANEL},
    {"circle", PlaceholderHint::Shape::CIRCLE}, {"bar", PlaceholderHint::Shape::BAR},
    {"empty", PlaceholderHint::Shape::EMPTY},
};

bool parseSide(const std::string& text, int* out) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The ptr check refuses trailing text such as "12px"; a number too large for int sets the error
  // instead.
  if (error != std::errc() || ptr != end || value < 1 || value > ImageManifest::kMaxSide) return false;
  *out = value;
  return true;
}

// "#rrggbb".
bool parseColour(const std::string& text, Color3B* out) {
  // With the length fixed at seven, reading up to the end means exactly six hex digits. "#ff8000"
  // becomes 255, 128, 0, each cast keeping the low eight bits.
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data() + 1, end, value, 16);
  if (error != std::errc() || ptr != end) return false;
  *out = Color3B(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value));
  return true;
}

bool parseShape(const std::string& text, PlaceholderHint::Shape* out) {
  for (const ShapeName& s : kShapes) {
    if (text == s.word) {
      *out = s.shape;
      return true;
    }
  }
  return false;
}

// Why the fields of one line do not make an entry, or null when they do.
const char* parseEntry(const std::vector<std::string>& fields, ImageManifest::Entry* out) {
  // Fields are stored as they are checked, so after a failure the entry is partly filled and must
  // be thrown away, as loadString does.
  if (fields.size() != 5) return "expected: name width height #rrggbb shape";
  out->name = fields[0];
  if (!parseSide(fields[1], &out->width) || !parseSide(fields[2], &out->height))
    return "width and height must be whole points from 1 to 8192";
  if (!parseColour(fields[3], &out->hint.colour)) return "colour must be #rrggbb";
  if (!parseShape(fields[4], &out->hint.shape)) return "shape must be box, egg, panel, button, circle or bar";
  return nullptr;
}

std::string baseNameOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

const char* const ImageManifest::kFileName = "images.manifest";

ImageManifest* ImageManifest::getInstance() {
  static ImageManifest* sInstance = new ImageManifest();
  return sInstance;
}

bool ImageManifest::loadFile(const std::string& path) {
  std::error_code error;
  std::ifstream in;
  // Opening a directory as a stream can succeed on some platforms, so it is ruled out first. The
  // error_code form reports a missing path without throwing.
  if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in.is_open() || in.bad()) {
    log("ImageManifest", "cannot read image manifest %s", path.c_str());
    return false;
  }
  // The old entries are cleared in here, after the read has succeeded, which is why a failed load
  // keeps them.
  loadString(text, path);
  return true;
}

void ImageManifest::loadString(const std::string& text, const std::string& source) {
  clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in a problem matches the line in the
  // file.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    // Splitting on white space drops a trailing carriage return and means a name cannot contain
    // spaces.
    for (std::string word; words >> word;) fields.push_back(word);
    if (fields.empty() || fields[0][0] == '#') continue;
    Entry entry;
    const char* why = parseEntry(fields, &entry);
    // The first line with a name wins; later ones are reported as problems.
    if (!why && mByName.count(entry.name)) why = "the name is listed already";
    if (why) {
      mProblems.push_back(source + ":" + std::to_string(number) + ": " + why + "; line skipped");
      log("ImageManifest", "%s", mProblems.back().c_str());
      continue;
    }
    // mEntries.size() is the index this entry is about to get, so both maps must be filled before
    // push_back, and before the move empties the name. Indices stay valid when the vector grows,
    // where pointers would not.
    mByName.emplace(entry.name, mEntries.size());
    if (entry.name.find('/') != std::string::npos)
      mByBaseName.emplace(baseNameOf(entry.name), mEntries.size());
    mEntries.push_back(std::move(entry));
  }
}

// The returned pointer points into mEntries and is good only until the next load or clear.
const ImageManifest::Entry* ImageManifest::find(const std::string& name) const {
  auto exact = mByName.find(name);
  if (exact != mByName.end()) return &mEntries[exact->second];
  // A name with a directory must match exactly; falling back to its base name could return a
  // picture from another directory.
  if (name.find('/') != std::string::npos) return nullptr;
  auto inDirectory = mByBaseName.find(name);
  return inDirectory == mByBaseName.end() ? nullptr : &mEntries[inDirectory->second];
}

void ImageManifest::clear() {
  mEntries.clear();
  mByName.clear();
  mByBaseName.clear();
  mProblems.clear();
}

}  // namespace engine
