/*
 * Between begin and end, drawing goes to an offscreen target of the renderer; end reads the result
 * back into a buffer of width x height x 4 bytes. saveToFile copies that buffer into one queue
 * shared by all render textures and does not touch the disk. Later writePendingSaves encodes and
 * writes the queued copies, or discardPendingSaves drops them.
 */
#include "engine/node/RenderTexture.h"

#include <unistd.h>
#include <cstdio>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
struct PendingSave {
  RenderTexture* texture;
  // A copy, so drawing into the texture again before the write does not change the queued picture.
  std::vector<uint8_t> pixels;
  int width;
  int height;
  std::string path;
  Image::Format format;
  std::function<void(RenderTexture*, const std::string&)> callback;
};

std::vector<PendingSave>& pending() {
  static std::vector<PendingSave> sPending;
  return sPending;
}

// Clamps to [0, 1] and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
uint8_t channel(float v) {
  return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f);
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return createWith(new RenderTexture(), [&](RenderTexture* rt) {
    rt->init();
    rt->mWidth = width;
    rt->mHeight = height;
    rt->setContentSize(Size(float(width), float(height)));
    rt->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  });
}

void RenderTexture::begin() {
  beginWithClear(0, 0, 0, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  if (mDrawing) return;
  mDrawing = true;
  Director::getInstance()->getRenderer()->beginRenderTarget(
      mWidth, mHeight, Color4B(channel(r), channel(g), channel(b), channel(a)));
}

void RenderTexture::end() {
  if (!mDrawing) return;
  mDrawing = false;
  std::vector<uint8_t> pixels;
  Director::getInstance()->getRenderer()->endRenderTarget(&pixels);
  // A readback of another size is replaced by transparent black, so the buffer matches the width
  // and height queued with it.
  if (pixels.size() != size_t(mWidth) * size_t(mHeight) * 4)
    pixels.assign(size_t(mWidth) * size_t(mHeight) * 4, 0);
  mPixels.swap(pixels);
  mHasPixels = true;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool,
                               const std::function<void(RenderTexture*, const std::string&)>& callback) {
  // ".." is refused anywhere in the name, so even "a..png" is turned down.
  if (!mHasPixels || fileName.empty() || fileName.find("..") != std::string::npos) return false;
  // Keeps the texture alive for the callback; writePendingSaves or discardPendingSaves gives the
  // reference back.
  retain();
  std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
  pending().push_back({this, mPixels, mWidth, mHeight, path, format, callback});
  return true;
}

void RenderTexture::writePendingSaves() {
  std::vector<PendingSave> work;
  // The queue is emptied first: a callback may call saveToFile, which would otherwise grow the
  // vector being looped over. Such a save waits for the next call.
  work.swap(pending());
  for (PendingSave& save : work) {
    Image image;
    std::string tmp = save.path + ".part";
    bool ok = image.initWithRawData(save.pixels.data(), save.width, save.height) &&
              image.saveToFile(tmp, save.format);
    if (ok && std::rename(tmp.c_str(), save.path.c_str()) != 0) ok = false;
    if (!ok) {
      // An older file of the same name must not pass for this picture.
      unlink(tmp.c_str());
      unlink(save.path.c_str());
      log("RenderTexture", "could not write %s", save.path.c_str());
    }
    if (ok && save.callback) save.callback(save.texture, save.path);
    save.texture->release();
  }
}

void RenderTexture::discardPendingSaves() {
  std::vector<PendingSave> work;
  work.swap(pending());
  for (PendingSave& save : work) save.texture->release();
}

}  // namespace engine
