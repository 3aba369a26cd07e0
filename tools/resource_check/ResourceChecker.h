#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Loads every layout (*.json) and armature file (*.ExportJson) below a resource root and lists what would
// go wrong at run time: files that do not load, pictures and bitmap fonts that are not found, duplicate
// names (sibling widgets, timelines, bones, movements, armatures across files, layouts whose base names
// collide in the timeline registry) and unknown keys.
class ResourceChecker {
 public:
  // Names are looked up relative to the root and to every directory below it, as the game's search
  // paths do. With `checkTextures` false, pictures and fonts are not looked up.
  ResourceChecker(std::string root, bool checkTextures);

  // Checks the whole tree; answers whether nothing was found wrong.
  bool run();
  // One line per problem, "file: /json/pointer: what", files relative to the root, in path order.
  const std::vector<std::string>& problems() const { return mProblems; }
  int filesChecked() const { return mFilesChecked; }

 private:
  void checkLayout(const std::string& path, const std::string& name);
  void checkArmatures(const std::string& path, const std::string& name);
  void checkFile(const std::string& file, const std::string& pointer, const std::string& what,
                 const std::string& resource);
  bool exists(const std::string& resource) const;

  std::string mRoot;
  bool mCheckTextures;
  std::vector<std::string> mDirectories;
  std::map<std::string, std::string> mArmatureFiles;  // armature name -> first file defining it
  std::vector<std::string> mProblems;
  int mFilesChecked = 0;
};

}  // namespace engine
