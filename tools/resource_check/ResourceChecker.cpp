#include "tools/resource_check/ResourceChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/editor/ArmatureParser.h"
#include "engine/editor/LayoutParser.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Reference {
  const char* what;
  std::string WidgetDesc::*field;
};

const Reference kWidgetReferences[] = {
    {"picture", &WidgetDesc::image},       {"picture", &WidgetDesc::normal},
    {"picture", &WidgetDesc::pressed},     {"picture", &WidgetDesc::disabled},
    {"bitmap font", &WidgetDesc::fntFile},
};

const char* keyOf(std::string WidgetDesc::*field) {
  if (field == &WidgetDesc::image) return "image";
  if (field == &WidgetDesc::normal) return "normal";
  if (field == &WidgetDesc::pressed) return "pressed";
  if (field == &WidgetDesc::disabled) return "disabled";
  return "fntFile";
}

}  // namespace

ResourceChecker::ResourceChecker(std::string root, bool checkTextures)
    : mRoot(std::move(root)), mCheckTextures(checkTextures) {
  if (!mRoot.empty() && mRoot.back() != '/') mRoot += '/';
}

bool ResourceChecker::exists(const std::string& resource) const {
  if (!resource.empty() && resource[0] == '/') return fs::is_regular_file(resource);
  for (const std::string& directory : mDirectories) {
    if (fs::is_regular_file(directory + resource)) return true;
  }
  return false;
}

void ResourceChecker::checkFile(const std::string& file, const std::string& pointer, const std::string& what,
                                const std::string& resource) {
  if (!mCheckTextures || resource.empty() || exists(resource)) return;
  mProblems.push_back(file + ": " + pointer + ": missing " + what + " \"" + resource + "\"");
}

bool ResourceChecker::run() {
  mProblems.clear();
  mDirectories.clear();
  mArmatureFiles.clear();
  mFilesChecked = 0;
  std::error_code error;
  if (!fs::is_directory(mRoot, error)) {
    mProblems.push_back(mRoot + ": not a directory");
    return false;
  }
  std::vector<std::string> files;
  mDirectories.push_back(mRoot);
  for (auto it = fs::recursive_directory_iterator(mRoot, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::string path = it->path().string();
    if (it->is_directory()) {
      mDirectories.push_back(path + "/");
    } else if (endsWith(path, ".json") || endsWith(path, ".ExportJson")) {
      files.push_back(path);
    }
  }
  if (error) mProblems.push_back(mRoot + ": " + error.message());
  std::sort(files.begin(), files.end());
  std::sort(mDirectories.begin() + 1, mDirectories.end());

  std::map<std::string, std::string> layoutsByKey;
  for (const std::string& path : files) {
    std::string name = path.substr(mRoot.size());
    ++mFilesChecked;
    if (endsWith(path, ".ExportJson")) {
      checkArmatures(path, name);
      continue;
    }
    checkLayout(path, name);
    std::string key = fs::path(name).filename().string();
    auto [it, fresh] = layoutsByKey.emplace(key, name);
    if (!fresh) {
      mProblems.push_back(name + ": /: duplicate layout name \"" + key + "\" (also " + it->second +
                          "); its timelines replace the other's when loaded");
    }
  }
  return mProblems.empty();
}

void ResourceChecker::checkLayout(const std::string& path, const std::string& name) {
  ParseReport report;
  std::unique_ptr<LayoutDesc> layout = LayoutParser::parse(readAll(path), name, report);
  mProblems.insert(mProblems.end(), report.warnings.begin(), report.warnings.end());
  if (!layout) {
    mProblems.push_back(report.error);
    return;
  }
  std::vector<const WidgetDesc*> pending = {&layout->root};
  while (!pending.empty()) {
    const WidgetDesc* widget = pending.back();
    pending.pop_back();
    for (const Reference& reference : kWidgetReferences) {
      checkFile(name, widget->pointer + "/" + keyOf(reference.field), reference.what,
                widget->*reference.field);
    }
    for (auto child = widget->children.rbegin(); child != widget->children.rend(); ++child)
      pending.push_back(&*child);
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
    auto [it, fresh] = mArmatureFiles.emplace(armature.name, name);
    if (!fresh && it->second != name) {
      mProblems.push_back(name + ": " + at + ": duplicate armature name \"" + armature.name + "\" (also " +
                          it->second + "); the first registered is kept");
    }
    for (size_t b = 0; b < armature.bones.size(); ++b) {
      checkFile(name, at + "/bones/" + std::to_string(b) + "/image", "picture", armature.bones[b].image);
    }
  }
}

}  // namespace engine
