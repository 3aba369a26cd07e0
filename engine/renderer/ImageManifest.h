#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/renderer/PlaceholderHint.h"

namespace engine {

// The list of every picture the game loads, with its size in design points and a placeholder hint, read
// from a text file (format in resources/README.md). TextureCache gives a missing picture that the list
// names a placeholder of the listed size, so touch areas, sheet slicing and layouts work without the art.
class ImageManifest {
 public:
  // The manifest's name at the root of the resource tree.
  static const char* const kFileName;
  // Sides are whole points in 1..kMaxSide.
  static const int kMaxSide = 8192;

  struct Entry {
    std::string name;  // a root-relative path or a bare name, as the game names it
    int width = 0;
    int height = 0;
    PlaceholderHint hint;
  };

  // The game's manifest, which TextureCache reads.
  static ImageManifest* getInstance();

  ImageManifest() = default;

  // Replaces the entries with the file's. False (entries untouched) when the file cannot be read.
  // Malformed and duplicate lines are skipped, each logged and kept in problems().
  bool loadFile(const std::string& path);
  // The same for text already read; `source` names it in the problems.
  void loadString(const std::string& text, const std::string& source);
  // The entry named exactly `name`; for a bare name, else the first entry whose path ends in "/name".
  // Null when there is none.
  const Entry* find(const std::string& name) const;
  const std::vector<Entry>& entries() const { return mEntries; }
  // One line per skipped line of the last load, "source:line: what".
  const std::vector<std::string>& problems() const { return mProblems; }
  void clear();

 private:
  std::vector<Entry> mEntries;
  std::unordered_map<std::string, size_t> mByName;
  std::unordered_map<std::string, size_t> mByBaseName;  // first path entry of each base name
  std::vector<std::string> mProblems;
};

}  // namespace engine
