/*
 * Gives the base renderer, whose drawing calls do nothing. It still keeps state: clip rectangles
 * on a stack, and a render target reduced to its size and clear colour, from which endRenderTarget
 * fills the pixels.
 */
#include "engine/renderer/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer::~Renderer() = default;

void Renderer::beginFrame(const GLView*) {}
void Renderer::endFrame() {}
void Renderer::drawQuad(const Texture2D*, const Rect&, const Size&, const AffineTransform&, const Color4B&) {}
void Renderer::drawSolidPolygon(const std::vector<Vec2>&, const AffineTransform&, const Color4B&) {}
void Renderer::drawSegment(const Vec2&, const Vec2&, float, const AffineTransform&, const Color4B&) {}
void Renderer::drawText(const TextRun&, const AffineTransform&, const Color4B&) {}

// Pushes the overlap even when it is empty, so that the matching pop removes this entry and not
// the outer one. With an outer x range of 0 to 100, a push of 80 to 150 is stored as 80 to 100.
bool Renderer::pushClipRect(const Rect& designRect) {
  Rect clip = designRect;
  if (!mClipStack.empty()) {
    const Rect& outer = mClipStack.back();
    const float x0 = std::max(clip.getMinX(), outer.getMinX()),
                x1 = std::min(clip.getMaxX(), outer.getMaxX());
    const float y0 = std::max(clip.getMinY(), outer.getMinY()),
                y1 = std::min(clip.getMaxY(), outer.getMaxY());
    clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  }
  mClipStack.push_back(clip);
  return clip.size.width > 0 && clip.size.height > 0;  // false for NaN too
}

void Renderer::popClipRect() {
  if (!mClipStack.empty()) mClipStack.pop_back();
}

void Renderer::beginRenderTarget(int width, int height, const Color4B& clear) {
  mTargetWidth = width;
  mTargetHeight = height;
  mTargetClear = clear;
}

void Renderer::endRenderTarget(std::vector<uint8_t>* rgba) {
  if (!rgba) return;
  // A negative side counts as 0 and yields no pixels.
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
  // Opacity 200 at global alpha 0.5 gives 100. The clamp comes before the narrowing cast, as 300
  // would otherwise wrap to 44.
  long a = std::lround(opacity * mGlobalAlpha);
  return Color4B(color, static_cast<uint8_t>(a < 0 ? 0 : (a > 255 ? 255 : a)));
}

}  // namespace engine
