#include "engine/renderer/Renderer.h"

#include <cmath>

namespace engine {

Renderer::~Renderer() = default;

void Renderer::beginFrame(const GLView*) {}
void Renderer::endFrame() {}
void Renderer::drawQuad(const Texture2D*, const Rect&, const Size&, const AffineTransform&, const Color4B&) {}
void Renderer::drawSolidPolygon(const std::vector<Vec2>&, const AffineTransform&, const Color4B&) {}
void Renderer::drawSegment(const Vec2&, const Vec2&, float, const AffineTransform&, const Color4B&) {}
void Renderer::drawText(const TextRun&, const AffineTransform&, const Color4B&) {}

void Renderer::beginRenderTarget(int width, int height, const Color4B& clear) {
  mTargetWidth = width;
  mTargetHeight = height;
  mTargetClear = clear;
}

void Renderer::endRenderTarget(std::vector<uint8_t>* rgba) {
  if (!rgba) return;
  rgba->resize(size_t(mTargetWidth > 0 ? mTargetWidth : 0) * size_t(mTargetHeight > 0 ? mTargetHeight : 0) *
               4);
  for (size_t i = 0; i + 3 < rgba->size(); i += 4) {
    (*rgba)[i] = mTargetClear.r;
    (*rgba)[i + 1] = mTargetClear.g;
    (*rgba)[i + 2] = mTargetClear.b;
    (*rgba)[i + 3] = mTargetClear.a;
  }
}

bool Renderer::readPixels(std::vector<uint8_t>*, int*, int*) {
  return false;
}

Color4B Renderer::tint(const Color3B& color, uint8_t opacity) const {
  long a = std::lround(opacity * mGlobalAlpha);
  return Color4B(color, static_cast<uint8_t>(a < 0 ? 0 : (a > 255 ? 255 : a)));
}

}  // namespace engine
