/*
 * Walks a resource directory, parses the layouts, armatures, bitmap fonts and particles in it, and
 * collects every problem as a line of text. run() resets the results, loads the image manifest,
 * sends each file to the check for its suffix, then compares layout names and, if asked, scans the
 * code for picture names. Checks share the problem list, the manifest and the name maps, so the
 * manifest must be loaded before any picture is looked up. A run succeeds only if the list stays
 * empty, so parser warnings fail it as well.
 */
#include "tools/resource_check/ResourceChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/editor/ArmatureParser.h"
#include "engine/editor/LayoutParser.h"
#include "engine/node/BMFontConfiguration.h"
#include "engine/node/ParticleDescription.h"
#include "game/app/SearchPaths.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The length test comes first because the subtraction in the next line would wrap around for a
// text shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A file that cannot be opened gives "" and no error of its own.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The directory part of a root-relative name, with its "/", or "".
std::string directoryOf(const std::string& name) {
  // Without a "/" the search gives npos, and npos + 1 wraps to 0, which yields "". "ui/a.fnt"
  // yields "ui/".
  return name.substr(0, name.find_last_of('/') + 1);
}

// Ties a widget field to the key shown in messages, so one loop can check all of a widget's
// references.
struct Reference {
  const char* key;
  std::string WidgetDesc::*field;
  bool picture;  // else a bitmap font
};

const Reference kWidgetReferences[] = {
    {"image", &WidgetDesc::image, true},      {"normal", &WidgetDesc::normal, true},
    {"pressed", &WidgetDesc::pressed, true},  {"disabled", &WidgetDesc::disabled, true},
    {"fntFile", &WidgetDesc::fntFile, false},
};

struct FileKind {
  const char* suffix;
  void (ResourceChecker::*check)(const std::string& path, const std::string& name);
};

}  // namespace

ResourceChecker::ResourceChecker(std::string root, bool checkTextures)
    : mRoot(std::move(root)), mCheckTextures(checkTextures) {
  // Names are joined to mRoot directly, and run() cuts mRoot.size() characters off each path, so
  // the "/" must be counted in: with "res/", "res/ui/a.json" becomes "ui/a.json". An empty root
  // stays empty and is then refused by run() as no directory.
  if (!mRoot.empty() && mRoot.back() != '/') mRoot += '/';
}

bool ResourceChecker::hasFile(const std::string& relative) const {
  // With an error code the call does not throw; a path that cannot be examined counts as no file.
  std::error_code error;
  return fs::is_regular_file(mRoot + relative, error);
}

bool ResourceChecker::hasPicture(const std::string& relative) const {
  const ImageManifest::Entry* row = mManifest.find(relative);
  // A row counts only if its name is exactly the one asked for. Otherwise the picture must exist
  // as a file.
  return (row && row->name == relative) || hasFile(relative);
}

// An absolute name must be a file on disk. A name with a "/" is tried from the root only. A bare
// name is tried in nextTo, then in the root, then in each search directory: "a.png" used by
// "fonts/a.fnt" may be "fonts/a.png", "a.png" or lie in one of those directories. The argument has
// decides whether manifest rows count. Both callers return early on an empty name.
bool ResourceChecker::resolves(const std::string& resource, const std::string& nextTo,
                               bool (ResourceChecker::*has)(const std::string&) const) const {
  if (resource[0] == '/') {
    std::error_code error;
    return fs::is_regular_file(resource, error);
  }
  if (resource.find('/') != std::string::npos) return (this->*has)(resource);
  if (!nextTo.empty() && (this->*has)(nextTo + resource)) return true;
  if ((this->*has)(resource)) return true;
  for (const char* directory : SearchPaths::kDirectories) {
    if ((this->*has)(std::string(directory) + "/" + resource)) return true;
  }
  return false;
}

void ResourceChecker::checkPicture(const std::string& from, const std::string& pointer,
                                   const std::string& picture, bool nextToFrom) {
  // An empty name means that no picture is set, which is no problem here; a caller that requires
  // one has to test for it.
  if (!mCheckTextures || picture.empty()) return;
  if (resolves(picture, nextToFrom ? directoryOf(from) : "", &ResourceChecker::hasPicture)) return;
  mProblems.push_back(from + ": " + pointer + ": missing picture \"" + picture +
                      "\" (no file and no row in " + ImageManifest::kFileName + ")");
}

void ResourceChecker::checkFont(const std::string& from, const std::string& pointer,
                                const std::string& font) {
  // Fonts are looked up with hasFile, so a manifest row cannot stand in for a missing font file.
  if (!mCheckTextures || font.empty() || resolves(font, "", &ResourceChecker::hasFile)) return;
  mProblems.push_back(from + ": " + pointer + ": missing bitmap font \"" + font + "\"");
}

bool ResourceChecker::run() {
  // Everything gathered by an earlier run is dropped, so run() can be called again. Otherwise old
  // names would show up as duplicates.
  mProblems.clear();
  mArmatureFiles.clear();
  mLayoutNames.clear();
  mManifest.clear();
  mFilesChecked = 0;
  std::error_code error;
  if (!fs::is_directory(mRoot, error)) {
    mProblems.push_back(mRoot + ": not a directory");
    return false;
  }
  if (hasFile(ImageManifest::kFileName)) {
    mManifest.loadFile(mRoot + ImageManifest::kFileName);
    // Cuts the root off the front to match the relative names in other messages. This relies on
    // each problem starting with the path given to loadFile.
    for (const std::string& problem : mManifest.problems()) mProblems.push_back(problem.substr(mRoot.size()));
  }
  std::vector<std::string> files;
  // After an error the walk ends, since increment(error) moves the iterator to the end. The files
  // found so far are still checked and the error is added as a problem.
  for (auto it = fs::recursive_directory_iterator(mRoot, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path().string());
  }
  if (error) mProblems.push_back(mRoot + ": " + error.message());
  // Directory order is unspecified. Sorting gives the same messages in the same order each time,
  // and settles which of two duplicates counts as the first.
  std::sort(files.begin(), files.end());

  static const FileKind kKinds[] = {
      {".json", &ResourceChecker::checkLayout},
      {".ExportJson", &ResourceChecker::checkArmatures},
      {".fnt", &ResourceChecker::checkFontFile},
      {".plist", &ResourceChecker::checkParticles},
  };
  for (const std::string& path : files) {
    for (const FileKind& kind : kKinds) {
      // The comparison minds case, so ".ExportJson" does not match ".json" and a path fits at most
      // one kind. Files of other kinds are passed over and not counted.
      if (!endsWith(path, kind.suffix)) continue;
      ++mFilesChecked;
      (this->*kind.check)(path, path.substr(mRoot.size()));
    }
  }
  // Has to wait until the loop has seen all layouts, as any later file could bring a second one of
  // the same name.
  checkDuplicateLayouts();

  if (mCheckTextures && !mCodeDirectory.empty()) {
    std::vector<std::string> sources;
    for (auto it = fs::recursive_directory_iterator(mCodeDirectory, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file() && endsWith(it->path().string(), ".cpp"))
        sources.push_back(it->path().string());
    }
    // A code directory that does not exist ends up here too and is reported.
    if (error) mProblems.push_back(mCodeDirectory + ": " + error.message());
    std::sort(sources.begin(), sources.end());
    for (const std::string& source : sources) checkCode(source);
  }
  return mProblems.empty();
}

void ResourceChecker::checkLayout(const std::string& path, const std::string& name) {
  ParseReport report;
  std::unique_ptr<LayoutDesc> layout = LayoutParser::parse(readAll(path), name, report);
  // Warnings are kept whether or not parsing succeeded; only a missing result adds the error and
  // ends the check.
  mProblems.insert(mProblems.end(), report.warnings.begin(), report.warnings.end());
  if (!layout) {
    mProblems.push_back(report.error);
    return;
  }
  // The key is the bare file name, so "ui/main.json" and "shop/main.json" share "main.json" and
  // are compared later by checkDuplicateLayouts().
  mLayoutNames[fs::path(name).filename().string()].push_back({name, !layout->timelines.empty()});
  // A stack in place of recursion. It holds pointers into the widget tree, which stay valid
  // because layout lives to the end of the function and is not changed.
  std::vector<const WidgetDesc*> pending = {&layout->root};
  while (!pending.empty()) {
    const WidgetDesc* widget = pending.back();
    pending.pop_back();
    for (const Reference& reference : kWidgetReferences) {
      const std::string pointer = widget->pointer + "/" + reference.key;
      const std::string& resource = widget->*reference.field;
      if (reference.picture) {
        checkPicture(name, pointer, resource);
      } else {
        checkFont(name, pointer, resource);
      }
    }
    // Pushed in reverse, so that the first child is popped first. For children A and B, A and
    // everything below it are checked before B, which keeps messages in document order.
    for (auto child = widget->children.rbegin(); child != widget->children.rend(); ++child)
      pending.push_back(&*child);
  }
}

// The timeline registry keys layouts by base name, so loading one of two such layouts replaces the other's
// timelines; two without timelines may share a name.
void ResourceChecker::checkDuplicateLayouts() {
  for (const auto& [key, layouts] : mLayoutNames) {
    // One layout with timelines is enough to make the whole group a conflict, even if the others
    // have none.
    const bool timed =
        std::any_of(layouts.begin(), layouts.end(), [](const LayoutName& l) { return l.hasTimelines; });
    if (!timed) continue;
    // Each later file is reported against the first, so three files of one name give two problems.
    // A single file gives none.
    for (size_t i = 1; i < layouts.size(); ++i) {
      mProblems.push_back(layouts[i].file + ": /: duplicate layout name \"" + key + "\" (also " +
                          layouts[0].file + "); loading one replaces the other's timelines");
    }
  }
}

void ResourceChecker::checkArmatures(const std::string& path, const std::string& name) {
  ParseReport report;
  std::unique_ptr<ArmatureFileDesc> file = ArmatureParser::parse(readAll(path), name, report);
  mProblems.insert(mProblems.end(), report.warnings.begin(), report.warnings.end());
  if (!file) {
    mProblems.push_back(report.error);
    return;
  }
  for (size_t a = 0; a < file->armatures.size(); ++a) {
    const ArmatureDesc& armature = file->armatures[a];
    std::string at = "/armatures/" + std::to_string(a);
    // emplace does not overwrite, so the map keeps the first file that used the name. A repeat
    // within the same file is not reported here, because the stored file equals name.
    auto [it, fresh] = mArmatureFiles.emplace(armature.name, name);
    if (!fresh && it->second != name) {
      mProblems.push_back(name + ": " + at + ": duplicate armature name \"" + armature.name + "\" (also " +
                          it->second + "); the first registered is kept");
    }
    for (size_t b = 0; b < armature.bones.size(); ++b) {
      // The index path leads straight to the bone, as in "/armatures/0/bones/2/image".
      checkPicture(name, at + "/bones/" + std::to_string(b) + "/image", armature.bones[b].image);
    }
  }
}

void ResourceChecker::checkFontFile(const std::string& path, const std::string& name) {
  BMFontConfiguration* font = BMFontConfiguration::createWithText(readAll(path), path);
  if (!font) {
    mProblems.push_back(name + ": not a usable bitmap font (it needs a line height and characters)");
    return;
  }
  // The name is copied before release(), after which the font must not be used.
  const std::string page = font->getTextureFile();
  font->release();
  if (page.empty()) {
    mProblems.push_back(name + ": no page picture");
  } else {
    // A page picture is first looked for beside its font file, hence the true. The particle
    // textures below are treated alike.
    checkPicture(name, "page", page, true);
  }
}

void ResourceChecker::checkParticles(const std::string& path, const std::string& name) {
  ParticleDescription description;
  std::string error;
  if (!ParticleDescription::parse(readAll(path), name, &description, &error)) {
    mProblems.push_back(error);
    return;
  }
  // Unlike a font without a page, a particle without a texture passes, because checkPicture
  // returns on an empty name.
  checkPicture(name, "texture", description.texture, true);
}

// Literals that are formats ("%02d") or hold escapes name no single file and are left to the screen tests.
void ResourceChecker::checkCode(const std::string& path) {
  // The group captures the name without its quotes, so "ui/a.png" in quotes yields ui/a.png. Only
  // lower-case png and jpg endings match. Being static, the pattern is compiled once for all
  // sources.
  static const std::regex kPictureLiteral(R"re("([^"\\%\n]*\.(?:png|jpg))")re");
  std::ifstream in(path, std::ios::binary);
  std::string line;
  // Lines count from 1, so a message starts with the path and line an editor would show. The text
  // is not parsed as C++, so literals in comments are checked as well.
  for (int number = 1; std::getline(in, line); ++number) {
    for (std::sregex_iterator it(line.begin(), line.end(), kPictureLiteral), end; it != end; ++it)
      checkPicture(path + ":" + std::to_string(number), "literal", (*it)[1].str());
  }
}

}  // namespace engine
