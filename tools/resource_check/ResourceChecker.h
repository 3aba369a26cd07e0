#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/renderer/ImageManifest.h"

namespace engine {

// Loads every layout (*.json), armature file (*.ExportJson), bitmap font (*.fnt) and particle description
// (*.plist) below a resource root and lists what would go wrong at run time: files that do not load,
// pictures that neither a file nor the root's image manifest provides, bitmap fonts that are not found,
// malformed manifest lines, duplicate names (sibling widgets, timelines, bones, movements, armatures across
// files, layouts whose base names collide in the timeline registry while one of them has timelines) and
// unknown keys. Optionally the game's sources are searched for the pictures their string literals name.
class ResourceChecker {
 public:
  // Bare names are looked up where the game looks: at the root and in its search directories; names with
  // a directory relative to the root. With `checkTextures` false, pictures and fonts are not looked up.
  ResourceChecker(std::string root, bool checkTextures);

  // Also checks the pictures named by string literals ("....png", "....jpg", without a format) in every
  // .cpp file below `directory`.
  void setCodeDirectory(const std::string& directory) { mCodeDirectory = directory; }

  // Checks the whole tree; answers whether nothing was found wrong.
  bool run();
  // One line per problem, "file: /json/pointer: what" (or "file:line: what"), files relative to the root
  // (sources as found below the code directory), grouped by file in path order.
  const std::vector<std::string>& problems() const { return mProblems; }
  int filesChecked() const { return mFilesChecked; }

 private:
  void checkLayout(const std::string& path, const std::string& name);
  void checkArmatures(const std::string& path, const std::string& name);
  void checkFontFile(const std::string& path, const std::string& name);
  void checkParticles(const std::string& path, const std::string& name);
  void checkCode(const std::string& path);
  void checkDuplicateLayouts();
  // `from` is the file naming the picture; pictures of fonts and particles may also sit next to it.
  void checkPicture(const std::string& from, const std::string& pointer, const std::string& picture,
                    bool nextToFrom = false);
  void checkFont(const std::string& from, const std::string& pointer, const std::string& font);
  // Whether a file (or, for a picture, a manifest row) sits at this path relative to the root.
  bool hasFile(const std::string& relative) const;
  bool hasPicture(const std::string& relative) const;
  // Whether `has` finds `resource` where the game looks: a name with a directory at that path, a bare name
  // in `nextTo` (a directory relative to the root, or ""), at the root or in a search directory.
  bool resolves(const std::string& resource, const std::string& nextTo,
                bool (ResourceChecker::*has)(const std::string&) const) const;

  struct LayoutName {
    std::string file;
    bool hasTimelines;
  };

  std::string mRoot;
  bool mCheckTextures;
  std::string mCodeDirectory;
  ImageManifest mManifest;
  std::map<std::string, std::string> mArmatureFiles;            // armature name -> first file defining it
  std::map<std::string, std::vector<LayoutName>> mLayoutNames;  // base name -> layouts, in path order
  std::vector<std::string> mProblems;
  int mFilesChecked = 0;
};

}  // namespace engine
