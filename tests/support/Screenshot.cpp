/*
 * Renders the Director's running scene into a software framebuffer, writes it as a PNG and can put
 * a text note beside it. saveGalleryShot gets a path from galleryPath, gives it to saveScreenshot,
 * and writes the note from describeRunningScene only once the picture is saved. The scene is read
 * from the Director at each call, so a scene must be running when a shot is taken.
 */
#include "tests/support/Screenshot.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"

bool saveScreenshot(const std::string& path) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  if (!scene || !director->getOpenGLView()) return false;
  // Holds a renderer made just for this shot; it stays empty when one is installed. The frame
  // below belongs to the renderer, so this must outlive the copy of the pixels.
  std::unique_ptr<engine::SoftwareRenderer> own;
  engine::SoftwareRenderer* renderer = engine::Backends::getRenderer();
  if (!renderer) {
    own = std::make_unique<engine::SoftwareRenderer>();
    renderer = own.get();
  }
  renderer->beginFrame(director->getOpenGLView());
  scene->visit(renderer, engine::AffineTransform::IDENTITY);
  renderer->endFrame();

  // The frame is opaque, so its premultiplied pixels are the straight ones.
  const engine::Framebuffer& frame = renderer->getFrame();
  engine::PixelImage image;
  image.width = frame.width();
  image.height = frame.height();
  image.rgba = frame.pixels();
  return !image.empty() && engine::PngCodec::writeFile(image, path);
}

std::string galleryPath(const std::string& name) {
  const char* build = getenv("BRINDO_BUILD_DIR");
  std::filesystem::path dir =
      (build && *build ? std::filesystem::path(build) : std::filesystem::temp_directory_path()) / "gallery";
  // With an error code the call does not throw; a folder that could not be made shows up later as
  // a failed write.
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return (dir / (name + ".png")).string();
}

namespace {

std::string className(const engine::Node* node) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : typeid(*node).name();
  // The demangler returns a malloc'd buffer, so it goes back with free, after name has copied it.
  // Freeing null is harmless.
  std::free(readable);
  return name;
}

void collectGameClasses(const engine::Node* node, int depth, std::vector<std::string>& names) {
  for (const engine::Node* child : node->getChildren()) {
    std::string name = className(child);
    // Only a name that starts with "engine::" is left out. The node's children are still searched
    // below, so a game class held by an engine node is found.
    if (name.rfind("engine::", 0) != 0 && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
    if (depth > 1) collectGameClasses(child, depth - 1, names);
  }
}

}  // namespace

std::string describeRunningScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return "";
  std::vector<std::string> names;
  collectGameClasses(scene, 2, names);
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

bool saveGalleryShot(const std::string& name) {
  std::string path = galleryPath(name);
  if (!saveScreenshot(path)) return false;
  std::filesystem::path notes = std::filesystem::path(path).replace_extension(".txt");
  std::ofstream(notes) << describeRunningScene() << "\n";
  return true;
}
