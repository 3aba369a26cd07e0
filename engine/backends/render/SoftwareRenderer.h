#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/render/DrawList.h"
#include "engine/backends/render/Framebuffer.h"
#include "engine/backends/render/RenderPool.h"
#include "engine/backends/text/FreeTypeText.h"
#include "engine/renderer/PlaceholderHint.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// Draws the node tree into an RGBA framebuffer of the window's pixel size under the view's resolution
// policy (bars stay black), and render targets into framebuffers of their own. Text comes from
// FreeTypeText at the drawn scale; missing images are drawn by their placeholder hint (box, egg, rounded
// panel, circle or bar) in its colour, labelled with their name; visible web views are drawn over the frame
// as framed panels showing their address. Draw calls are recorded; a frame is composited at endFrame and a
// render target at endRenderTarget, in bands on a pool of threads, with the same pixels for any thread count.
class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer();
  ~SoftwareRenderer() override;

  void beginFrame(const GLView* view) override;
  void endFrame() override;
  void drawQuad(const Texture2D* texture, const Rect& textureRect, const Size& size,
                const AffineTransform& transform, const Color4B& color) override;
  void drawSolidPolygon(const std::vector<Vec2>& points, const AffineTransform& transform,
                        const Color4B& color) override;
  void drawSegment(const Vec2& from, const Vec2& to, float width, const AffineTransform& transform,
                   const Color4B& color) override;
  void drawText(const TextRun& run, const AffineTransform& transform, const Color4B& color) override;
  // The clip maps to the pixels whose centres lie inside the rectangle, within the target's own bounds.
  bool pushClipRect(const Rect& designRect) override;
  void popClipRect() override;
  void beginRenderTarget(int width, int height, const Color4B& clear) override;
  void endRenderTarget(std::vector<uint8_t>* rgba) override;
  bool readPixels(std::vector<uint8_t>* rgba, int* width, int* height) override;

  // Threads that composite (the engine thread among them); 0 brings back RenderPool::defaultThreadCount().
  // Takes effect from the next frame or render target.
  void setThreadCount(int threads);
  int getThreadCount() const { return mThreads; }

  // The frame being drawn, or the last one finished (premultiplied; opaque frames equal straight RGBA).
  const Framebuffer& getFrame() const { return mFrame; }
  unsigned long getFramesDrawn() const { return mFramesDrawn; }

 private:
  // Where drawing goes: the frame or a render target, the list recording it, its design-to-pixel mapping,
  // the pixels it may touch at all and the clips pushed while drawing into it.
  struct Target {
    Framebuffer* buffer;
    DrawList* list;
    AffineTransform toPixel;
    PixelRect bounds;
    std::vector<PixelRect> clips;
  };
  struct CachedText {
    std::shared_ptr<const SourceImage> image;  // null for text without ink
    unsigned long lastUsed;
  };

  Target& current() { return mTargets.back(); }
  AffineTransform toPixel(const AffineTransform& nodeToDesign);
  // A missing image: its outline by the hint, filled in the hint colour shaded by `color`, and its name.
  void drawPlaceholder(const std::string& name, const PlaceholderHint& hint, const Size& size,
                       const AffineTransform& transform, const Color4B& color);
  void drawLabelText(const std::string& text, const std::string& font, float size, const Vec2& origin,
                     float lineHeight, const AffineTransform& transform, const Color4B& color);
  void drawWebViews();
  std::shared_ptr<const SourceImage> textImage(const std::string& text, const std::string& font,
                                               float pixelSize);
  // The texture's premultiplied pixels, made on first use; null when it has none.
  static std::shared_ptr<const SourceImage> sourceOf(const Texture2D& texture);
  void composite(Framebuffer& buffer, const DrawList& list);

  Framebuffer mFrame;
  std::vector<Target> mTargets;  // the frame first, render targets above it
  std::list<Framebuffer> mTargetBuffers;
  DrawList mFrameList;
  std::list<DrawList> mTargetLists;  // alongside mTargetBuffers
  bool mInFrame = false;
  unsigned long mFramesDrawn = 0;
  std::unordered_map<std::string, CachedText> mTextCache;
  int mThreads;
  std::unique_ptr<RenderPool> mPool;
};

}  // namespace engine
