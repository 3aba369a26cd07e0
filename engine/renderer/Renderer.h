#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class GLView;
class Texture2D;

// One line of a label, laid out by the label with the installed FontMetrics.
struct TextRun {
  std::string text;      // UTF-8, no line breaks
  std::string fontName;  // as the game names it ("Arial", "HiraKakuProN-W6")
  float fontSize = 0;    // points
  Vec2 origin;           // bottom-left of the line box, in node space
  float width = 0;       // line width from FontMetrics
  float lineHeight = 0;  // from FontMetrics
};

// Seam: what a visit of the node tree draws with. The core calls it on the engine thread, between
// beginFrame and endFrame, in drawing order (back to front). Coordinates are design points with the origin
// bottom-left; `transform` maps node space to design space. Colours already carry the node's displayed
// colour and opacity times the global alpha (see getGlobalAlpha). Between beginRenderTarget and
// endRenderTarget drawing goes to an offscreen target instead of the frame. The default implementation of
// every operation does nothing, which is the NullRenderer.
class Renderer {
 public:
  virtual ~Renderer();

  virtual void beginFrame(const GLView* view);
  virtual void endFrame();

  // A textured quad of `size` points showing `textureRect` (texels, origin top-left) of `texture`; a null
  // texture draws a solid quad in `color`. A placeholder texture is drawn as a labelled box.
  virtual void drawQuad(const Texture2D* texture, const Rect& textureRect, const Size& size,
                        const AffineTransform& transform, const Color4B& color);
  // A filled convex polygon, points in node space.
  virtual void drawSolidPolygon(const std::vector<Vec2>& points, const AffineTransform& transform,
                                const Color4B& color);
  // A line of `width` points, ends in node space.
  virtual void drawSegment(const Vec2& from, const Vec2& to, float width, const AffineTransform& transform,
                           const Color4B& color);
  virtual void drawText(const TextRun& run, const AffineTransform& transform, const Color4B& color);

  // Clipping. pushClipRect limits every later draw call to `designRect` (design points, origin bottom-left;
  // inside a render target, its points) intersected with the clip already in force; popClipRect brings
  // back the clip in force before the matching push. Calls nest and come in pairs: every push is matched by
  // one pop, whatever it returned, and pushes made inside a render target are popped before it ends. Returns
  // false when the resulting clip is empty, so nothing drawn until the pop can show. The defaults only keep
  // the stack of rectangles; drawing renderers start every render target unclipped.
  virtual bool pushClipRect(const Rect& designRect);
  virtual void popClipRect();

  // Starts drawing into a width x height pixel target (design point (0, 0) at its bottom-left, one pixel
  // per point), cleared to `clear`.
  virtual void beginRenderTarget(int width, int height, const Color4B& clear);
  // Ends it and hands back its pixels: width*height RGBA, rows top first. The null renderer hands back the
  // clear colour.
  virtual void endRenderTarget(std::vector<uint8_t>* rgba);
  // The pixels of the last finished frame (frame size, RGBA, rows top first); false when there are none.
  virtual bool readPixels(std::vector<uint8_t>* rgba, int* width, int* height);

  // A factor the core applies to every colour's alpha (scene transitions); 1 unless a transition runs.
  void setGlobalAlpha(float alpha) { mGlobalAlpha = alpha; }
  float getGlobalAlpha() const { return mGlobalAlpha; }
  // The colour to hand to the draw calls for a node's displayed colour and opacity.
  Color4B tint(const Color3B& color, uint8_t opacity) const;

 private:
  float mGlobalAlpha = 1;
  std::vector<Rect> mClipStack;
  int mTargetWidth = 0;
  int mTargetHeight = 0;
  Color4B mTargetClear;
};

}  // namespace engine
