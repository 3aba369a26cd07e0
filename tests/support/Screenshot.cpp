#include "tests/support/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backends/Backends.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"

bool saveScreenshot(const std::string& path) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  if (!scene || !director->getOpenGLView()) return false;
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
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return (dir / (name + ".png")).string();
}
