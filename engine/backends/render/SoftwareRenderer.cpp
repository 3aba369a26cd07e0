/*
 * Turns scene drawing calls into pixel-space operations on the DrawList of the innermost open
 * target. A stack of targets holds the frame at the bottom and nested render targets above it,
 * each with its own mapping from y-up points to y-down pixels and its own stack of clips. Nothing
 * reaches a framebuffer until endFrame() or endRenderTarget() composites the list, so the images
 * drawn are shared with the list until then. Text goes through a cache of coverage bitmaps keyed
 * by font, pixel size and string, which endFrame() trims. Outside an open target the draw calls do
 * nothing.
 */
#include "engine/backends/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/GLView.h"
#include "engine/renderer/Texture2D.h"
#include "engine/webview/WebView.h"

namespace engine {

namespace {

constexpr size_t kTextCacheSoftLimit = 256;
constexpr size_t kTextCacheHardLimit = 4096;
constexpr unsigned long kTextKeepFrames = 60;
const char* const kPlaceholderFont = "Arial";
constexpr float kPlaceholderMinLabelPixels = 16;
constexpr float kMaxTextPixelSize = 256;

PixelTransform pixelTransform(const AffineTransform& t) {
  return PixelTransform{t.a, t.b, t.c, t.d, t.tx, t.ty};
}

PixelColor pixelColor(const Color4B& c) {
  return PixelColor{c.r, c.g, c.b, c.a};
}

// The square root of the area factor, so one number stands for an uneven scale: 2 by 8 gives 4.
// The absolute value makes the y flip of the pixel mapping harmless.
float uniformScale(const AffineTransform& t) {
  return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// A float as an int within [lo, hi]; NaN gives lo.
int clampToInt(float v, int lo, int hi) {
  if (!(v > static_cast<float>(lo))) return lo;
  if (!(v < static_cast<float>(hi))) return hi;
  // Only values strictly between the limits get here, because converting a float outside int's
  // range is undefined.
  return static_cast<int>(v);
}

AffineTransform makeTransform(float a, float b, float c, float d, float tx, float ty) {
  AffineTransform t;
  t.a = a, t.b = b, t.c = c, t.d = d, t.tx = tx, t.ty = ty;
  return t;
}

std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Points of an ellipse filling w x h; `taper` > 0 narrows the top and widens the bottom into an egg.
std::vector<Vec2> ovalOutline(float w, float h, float taper) {
  constexpr int kSteps = 48;
  std::vector<Vec2> unit;
  float minX = 0, maxX = 0;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 6.2831853f * i / kSteps;
    // The taper scales the half-width against the height: with 0.2 the factor falls towards 0.8 at
    // the top, where the sine is 1, and rises towards 1.2 at the bottom.
    const Vec2 p(std::cos(t) * (1 - taper * std::sin(t)), std::sin(t));
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    unit.push_back(p);
  }
  std::vector<Vec2> points;
  // The taper shifts the widest points, so x is stretched from its measured range to fill w
  // exactly; y runs from -1 to 1 and maps straight to 0 to h.
  for (const Vec2& p : unit) points.emplace_back((p.x - minX) / (maxX - minX) * w, (p.y + 1) / 2 * h);
  return points;
}

// A w x h rectangle whose corners are quarter circles of `radius`.
std::vector<Vec2> roundedOutline(float w, float h, float radius) {
  constexpr int kCornerSteps = 8;
  // At most half the shorter side, or the arcs would overlap. A bar asks for exactly that half and
  // gets fully round ends.
  const float r = std::min(radius, std::min(w, h) / 2);
  const Vec2 centres[] = {Vec2(w - r, r), Vec2(w - r, h - r), Vec2(r, h - r), Vec2(r, r)};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      // Corner 0 sweeps from -90 to 0 degrees around the bottom right centre, and each later
      // corner adds 90. The centres above must stay in this order for the outline to run
      // counter-clockwise without crossing itself.
      const float t = 1.5707963f * (corner - 1 + float(i) / kCornerSteps);
      points.emplace_back(centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t));
    }
  }
  return points;
}

// The outline a placeholder of `shape` fills, counter-clockwise in node points.
std::vector<Vec2> placeholderOutline(PlaceholderHint::Shape shape, float w, float h) {
  switch (shape) {
    case PlaceholderHint::Shape::EGG:
      return ovalOutline(w, h, 0.2f);
    case PlaceholderHint::Shape::CIRCLE:
      return ovalOutline(w, h, 0);
    case PlaceholderHint::Shape::PANEL:
      return roundedOutline(w, h, std::min(24.0f, std::min(w, h) * 0.25f));
    case PlaceholderHint::Shape::BAR:
      return roundedOutline(w, h, std::min(w, h) / 2);
    case PlaceholderHint::Shape::BOX:
    case PlaceholderHint::Shape::EMPTY:
      break;
  }
  return {Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)};
}

}  // namespace

SoftwareRenderer::SoftwareRenderer() : mThreads(RenderPool::defaultThreadCount()) {}
SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::beginFrame(const GLView* view) {
  const Size frameSize = view ? view->getFrameSize() : Size::ZERO;  // no view, nothing to show
  const int width = static_cast<int>(std::lround(frameSize.width));
  const int height = static_cast<int>(std::lround(frameSize.height));
  // Resizing wipes the pixels, so it happens only on a change of size; otherwise the last frame
  // stays readable while this one is recorded.
  if (mFrame.width() != width || mFrame.height() != height) mFrame.resize(width, height);
  mFrame.resetClip();
  mFrameList.reset(width, height);
  // Recorded before the clip is narrowed to the viewport, so the black also covers the bars around
  // it and whatever the previous frame left there.
  mFrameList.fill(PixelColor{0, 0, 0, 255});
  const Rect viewPort = view ? view->getViewPortRect() : Rect(0, 0, float(width), float(height));
  const float sx = view ? view->getScaleX() : 1.0f;
  const float sy = view ? view->getScaleY() : 1.0f;
  const float h = static_cast<float>(height);
  // Design points (y up) to frame pixels (y down).
  mFrameList.setClip(PixelRect{
      static_cast<int>(std::floor(viewPort.getMinX())), static_cast<int>(std::floor(h - viewPort.getMaxY())),
      static_cast<int>(std::ceil(viewPort.getMaxX())), static_cast<int>(std::ceil(h - viewPort.getMinY()))});
  // The mapping flips y around the viewport's lower edge: with a height of 600, an origin at y 50
  // and a scale of 2, design y 100 lands on pixel y 550 - 200 = 350.
  Target frame{&mFrame,
               &mFrameList,
               makeTransform(sx, 0, 0, -sy, viewPort.origin.x, h - viewPort.origin.y),
               mFrameList.getClip(),
               {}};
  // Goes in at the bottom of the stack, so a render target that is already open stays the current
  // one.
  mTargets.insert(mTargets.begin(), frame);
  mInFrame = true;
}

void SoftwareRenderer::endFrame() {
  if (!mInFrame) return;
  drawWebViews();
  composite(mFrame, mFrameList);
  // The frame is found by its buffer and not popped from the top, since render targets may still
  // be open above it.
  mTargets.erase(std::remove_if(mTargets.begin(), mTargets.end(),
                                [this](const Target& t) { return t.buffer == &mFrame; }),
                 mTargets.end());
  mInFrame = false;
  ++mFramesDrawn;
  // Past the hard limit everything goes, even text in use, which is rasterized again when next
  // drawn. Between the limits only stale entries go: one last used at count 100 is dropped once
  // mFramesDrawn reaches 161.
  if (mTextCache.size() > kTextCacheHardLimit) {
    mTextCache.clear();
  } else if (mTextCache.size() > kTextCacheSoftLimit) {
    for (auto it = mTextCache.begin(); it != mTextCache.end();) {
      it = it->second.lastUsed + kTextKeepFrames < mFramesDrawn ? mTextCache.erase(it) : std::next(it);
    }
  }
}

AffineTransform SoftwareRenderer::toPixel(const AffineTransform& nodeToDesign) {
  // The right-hand transform of concat() applies first: node to design points, then design points
  // to pixels.
  return current().toPixel.concat(nodeToDesign);
}

void SoftwareRenderer::drawQuad(const Texture2D* texture, const Rect& textureRect, const Size& size,
                                const AffineTransform& transform, const Color4B& color) {
  if (mTargets.empty() || size.width == 0 || size.height == 0) return;
  if (!texture) {
    drawSolidPolygon({Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)},
                     transform, color);
    return;
  }
  std::shared_ptr<const SourceImage> image = texture->isPlaceholder() ? nullptr : sourceOf(*texture);
  if (!image) {
    drawPlaceholder(texture->getPath(), texture->getPlaceholderHint(), size, transform, color);
    return;
  }
  // Also keeps the divisions below away from zero.
  if (textureRect.size.width <= 0 || textureRect.size.height <= 0) return;
  // Texels of the rectangle (y down) to node points (y up).
  const AffineTransform texelToNode = makeTransform(size.width / textureRect.size.width, 0, 0,
                                                    -size.height / textureRect.size.height, 0, size.height);
  // With 64 texel rows drawn 32 points high, row 0 maps to node y 32 and row 64 to 0. Texel
  // coordinates count from the rectangle's own corner here, not from the texture's.
  const AffineTransform m = toPixel(transform).concat(texelToNode);
  current().list->drawImage(std::move(image), static_cast<int>(std::lround(textureRect.origin.x)),
                            static_cast<int>(std::lround(textureRect.origin.y)),
                            static_cast<int>(std::lround(textureRect.size.width)),
                            static_cast<int>(std::lround(textureRect.size.height)), pixelTransform(m),
                            pixelColor(color), texture->isAliased());
}

std::shared_ptr<const SourceImage> SoftwareRenderer::sourceOf(const Texture2D& texture) {
  // Once made, the image is returned without a look at the pixels again. The cast is valid only
  // while a SourceImage is the one type stored in this slot.
  if (const std::shared_ptr<const void>& made = texture.getRendererData())
    return std::static_pointer_cast<const SourceImage>(made);
  const std::vector<uint8_t>& pixels = texture.getPixels();
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  // The pixels must be exactly four bytes each for the stated size; for anything else the null
  // result makes drawQuad() draw the placeholder.
  if (w <= 0 || h <= 0 || pixels.size() != size_t(w) * h * 4) return nullptr;
  std::shared_ptr<const SourceImage> image = SourceImage::fromRgba(pixels.data(), pixels.size(), w, h);
  texture.setRendererData(image);
  return image;
}

void SoftwareRenderer::drawPlaceholder(const std::string& name, const PlaceholderHint& hint, const Size& size,
                                       const AffineTransform& transform, const Color4B& color) {
  // A picture that only takes space (the banner's stand-in) is transparent.
  if (hint.shape == PlaceholderHint::Shape::EMPTY) return;
  const Color4B tint(static_cast<uint8_t>(color.r * hint.colour.r / 255),
                     static_cast<uint8_t>(color.g * hint.colour.g / 255),
                     static_cast<uint8_t>(color.b * hint.colour.b / 255), color.a);
  // Scales a grey level by the tint, so fill and border share a hue: level 150 with a red of 128
  // gives 75, and the border's 70 gives 35.
  auto shade = [&tint](int level) {
    return Color4B(static_cast<uint8_t>(level * tint.r / 255), static_cast<uint8_t>(level * tint.g / 255),
                   static_cast<uint8_t>(level * tint.b / 255), tint.a);
  };
  const float w = size.width, h = size.height;
  const std::vector<Vec2> outline = placeholderOutline(hint.shape, w, h);
  drawSolidPolygon(outline, transform, shade(150));
  const float border = std::max(1.0f, std::min(w, h) * 0.04f);
  for (size_t i = 0; i < outline.size(); ++i)
    drawSegment(outline[i], outline[(i + 1) % outline.size()], border, transform, shade(70));
  const std::string label = baseName(name);
  // Boxes too small to read a name in (bitmap-font glyphs of a missing page, say) stay plain.
  const float pixels = std::min(w, h) * uniformScale(toPixel(transform));
  if (label.empty() || pixels < kPlaceholderMinLabelPixels) return;
  float textW = 0, textH = 0;
  FreeTypeText* text = FreeTypeText::getInstance();
  const float probe = 20;
  text->measure(label, kPlaceholderFont, probe, &textW, &textH);
  if (textW <= 0 || textH <= 0) return;
  // Text size is taken as proportional to font size, so one measurement at the probe size is
  // enough: a label of 100 x 20 in a box of 90 x 80 gives min(0.81, 2) * 20 = 16.2.
  const float fit = std::min((w * 0.9f) / textW, (h * 0.5f) / textH) * probe;
  const float fontSize = std::clamp(fit, 4.0f, 28.0f);
  // Measured again at the final size, because clamping may have changed it and the centring needs
  // the real extent.
  text->measure(label, kPlaceholderFont, fontSize, &textW, &textH);
  drawLabelText(label, kPlaceholderFont, fontSize, Vec2((w - textW) / 2, (h - textH) / 2), textH, transform,
                Color4B(255, 255, 255, color.a));
}

void SoftwareRenderer::drawSolidPolygon(const std::vector<Vec2>& points, const AffineTransform& transform,
                                        const Color4B& color) {
  if (mTargets.empty() || points.size() < 3) return;
  const AffineTransform m = toPixel(transform);
  std::vector<float> xy;
  xy.reserve(points.size() * 2);
  for (const Vec2& p : points) {
    const Vec2 q = m.apply(p);
    xy.push_back(q.x);
    xy.push_back(q.y);
  }
  current().list->fillPolygon(xy.data(), static_cast<int>(points.size()), pixelColor(color));
}

void SoftwareRenderer::drawSegment(const Vec2& from, const Vec2& to, float width,
                                   const AffineTransform& transform, const Color4B& color) {
  if (mTargets.empty()) return;
  const AffineTransform m = toPixel(transform);
  const Vec2 a = m.apply(from), b = m.apply(to);
  // The list draws in pixels, so the width has to be scaled along with the end points.
  current().list->drawLine(a.x, a.y, b.x, b.y, width * uniformScale(m), pixelColor(color));
}

void SoftwareRenderer::drawText(const TextRun& run, const AffineTransform& transform, const Color4B& color) {
  drawLabelText(run.text, run.fontName, run.fontSize, run.origin, run.lineHeight, transform, color);
}

std::shared_ptr<const SourceImage> SoftwareRenderer::textImage(const std::string& text,
                                                               const std::string& font, float pixelSize) {
  // The separators keep the parts of the key from running together, and the pixel size gives each
  // drawn scale a bitmap of its own.
  std::string key = font;
  key += '\x1f';
  key += std::to_string(pixelSize);
  key += '\x1f';
  key += text;
  auto it = mTextCache.find(key);
  if (it == mTextCache.end()) {
    const TextBitmap bitmap = FreeTypeText::getInstance()->rasterize(text, font, pixelSize, TextAlign::Left);
    CachedText entry{SourceImage::fromCoverage(bitmap.coverage.data(), bitmap.coverage.size(), bitmap.width,
                                               bitmap.height),
                     0};
    // An empty result is stored too, so text without ink isn't rasterized on every draw.
    it = mTextCache.emplace(std::move(key), std::move(entry)).first;
  }
  // Renewed on each use, as endFrame() judges an entry's age by it.
  it->second.lastUsed = mFramesDrawn;
  return it->second.image;
}

void SoftwareRenderer::drawLabelText(const std::string& text, const std::string& font, float size,
                                     const Vec2& origin, float lineHeight, const AffineTransform& transform,
                                     const Color4B& color) {
  if (mTargets.empty() || text.empty() || size <= 0 || color.a == 0) return;
  const AffineTransform m = toPixel(transform);
  const float scale = uniformScale(m);
  if (scale <= 0) return;
  // Quarter-pixel steps keep the cache small while text stays sharp at the drawn size.
  // Text scaled far up is drawn from a bitmap of at most kMaxTextPixelSize and magnified.
  const float pixelSize = std::clamp(std::round(size * scale * 4.0f) / 4.0f, 1.0f, kMaxTextPixelSize);
  std::shared_ptr<const SourceImage> bitmap = textImage(text, font, pixelSize);
  if (!bitmap) return;
  // Bitmap pixels per node point, taken from the rounded size so the text keeps its true extent:
  // size 10 at scale 1.33 is 13.3 pixels, rounded to 13.25, so q is 1.325 and the bitmap is drawn
  // very slightly enlarged.
  const float q = pixelSize / size;
  // Bitmap pixels (y down, top of the line box first) to node points.
  const AffineTransform bitmapToNode = makeTransform(1 / q, 0, 0, -1 / q, origin.x, origin.y + lineHeight);
  // Read before the call, since the order in which arguments are evaluated isn't fixed and the
  // move could empty the pointer first.
  const int w = bitmap->width(), h = bitmap->height();
  current().list->drawImage(std::move(bitmap), 0, 0, w, h, pixelTransform(m.concat(bitmapToNode)),
                            pixelColor(color), false);
}

void SoftwareRenderer::drawWebViews() {
  const float kAddressSize = 18;
  DrawList& frame = mFrameList;
  // View rectangles are already in frame pixels with y down, so no transform applies, and the clip
  // is opened to the whole frame because the viewport's or a pushed one may still be set.
  frame.setClip(PixelRect{0, 0, frame.width(), frame.height()});
  for (const WebView* view : WebView::getLiveViews()) {
    const WebView::PixelRect& r = view->getRect();
    if (!view->isVisible() || r.width <= 0 || r.height <= 0) continue;
    const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
    const float panel[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    frame.fillPolygon(panel, 4, PixelColor{248, 248, 244, 255});
    const PixelColor frameColor{90, 90, 90, 255};
    frame.drawLine(x0, y0 + 1, x1, y0 + 1, 3, frameColor);
    frame.drawLine(x1 - 1, y0, x1 - 1, y1, 3, frameColor);
    frame.drawLine(x1, y1 - 1, x0, y1 - 1, 3, frameColor);
    frame.drawLine(x0 + 1, y1, x0 + 1, y0, 3, frameColor);
    if (view->getURL().empty()) continue;
    std::shared_ptr<const SourceImage> address = textImage(view->getURL(), kPlaceholderFont, kAddressSize);
    if (!address) continue;
    // Stops a long address four pixels short of the panel's edges, so it can't run over the
    // border. The full clip must come back afterwards, or the next panel would be cut to this one.
    frame.setClip(PixelRect{r.x + 4, r.y + 4, r.x + r.width - 4, r.y + r.height - 4});
    const int w = address->width(), h = address->height();
    frame.drawImage(std::move(address), 0, 0, w, h, PixelTransform{1, 0, 0, 1, x0 + 10, y0 + 10},
                    PixelColor{40, 40, 120, 255}, true);
    frame.setClip(PixelRect{0, 0, frame.width(), frame.height()});
  }
}

bool SoftwareRenderer::pushClipRect(const Rect& designRect) {
  Renderer::pushClipRect(designRect);
  if (mTargets.empty()) return false;
  Target& target = current();
  // A nested clip is cut to the one around it, so it can only shrink the drawable area.
  const PixelRect& outer = target.clips.empty() ? target.bounds : target.clips.back();
  // The same pixel-centre rule as the polygon fill, so content exactly the clip's size loses nothing.
  const Rect r = target.toPixel.apply(designRect);
  // Works for both ends of a half-open range: an edge at 10.5 gives 10, so pixel 10 with its
  // centre at 10.5 is inside as a start and outside as an end, while 10.6 gives 11.
  auto edge = [](float v, int lo, int hi) { return clampToInt(std::ceil(v - 0.5f), lo, hi); };
  PixelRect clip;
  clip.x0 = edge(r.getMinX(), outer.x0, outer.x1);
  clip.x1 = std::max(clip.x0, edge(r.getMaxX(), outer.x0, outer.x1));
  clip.y0 = edge(r.getMinY(), outer.y0, outer.y1);
  clip.y1 = std::max(clip.y0, edge(r.getMaxY(), outer.y0, outer.y1));
  // NaN or negative sizes give an empty clip.
  if (!(designRect.size.width > 0 && designRect.size.height > 0)) clip.x1 = clip.x0;
  // Pushed even when empty, so that each push has its matching pop; the result only tells the
  // caller whether any pixel is left to draw.
  target.clips.push_back(clip);
  target.list->setClip(clip);
  return clip.x1 > clip.x0 && clip.y1 > clip.y0;
}

void SoftwareRenderer::popClipRect() {
  Renderer::popClipRect();
  if (mTargets.empty() || current().clips.empty()) return;
  Target& target = current();
  target.clips.pop_back();
  // With no clip left, the target's bounds apply again, which for the frame is the viewport and
  // not the whole raster.
  const PixelRect& clip = target.clips.empty() ? target.bounds : target.clips.back();
  target.list->setClip(clip);
}

void SoftwareRenderer::beginRenderTarget(int width, int height, const Color4B& clear) {
  // Buffers and lists live in std::list because each Target points at them, and their addresses
  // must hold while further targets are nested on top.
  mTargetBuffers.emplace_back(std::max(0, width), std::max(0, height));
  Framebuffer& buffer = mTargetBuffers.back();
  mTargetLists.emplace_back();
  DrawList& list = mTargetLists.back();
  list.reset(buffer.width(), buffer.height());
  list.fill(pixelColor(clear));
  mTargets.push_back(Target{
      &buffer, &list, makeTransform(1, 0, 0, -1, 0, static_cast<float>(height)), buffer.getClip(), {}});
}

void SoftwareRenderer::endRenderTarget(std::vector<uint8_t>* rgba) {
  // Only a render target on top of the stack may be ended here; with none open, the caller gets an
  // empty result and the frame is left alone.
  if (mTargetBuffers.empty() || mTargets.empty() || mTargets.back().buffer != &mTargetBuffers.back()) {
    if (rgba) rgba->clear();
    return;
  }
  composite(mTargetBuffers.back(), mTargetLists.back());
  if (rgba) *rgba = mTargetBuffers.back().toStraightRgba();
  // The Target goes first, as it points into the buffer and the list removed after it.
  mTargets.pop_back();
  mTargetBuffers.pop_back();
  mTargetLists.pop_back();
}

bool SoftwareRenderer::readPixels(std::vector<uint8_t>* rgba, int* width, int* height) {
  // Fails until a first frame has finished. Drawing is only recorded during a frame, so a call in
  // the middle of one reads what was composited before.
  if (mFramesDrawn == 0 || mFrame.width() == 0) return false;
  *rgba = mFrame.toStraightRgba();
  *width = mFrame.width();
  *height = mFrame.height();
  return true;
}

void SoftwareRenderer::setThreadCount(int threads) {
  // Only the number is stored; composite() swaps the pool when it next runs. It must stay within 1
  // to kMaxThreads, because a value the pool would clamp never matches its count and the threads
  // would be restarted at every composite.
  mThreads = threads > 0 ? std::min(threads, RenderPool::kMaxThreads) : RenderPool::defaultThreadCount();
}

void SoftwareRenderer::composite(Framebuffer& buffer, const DrawList& list) {
  if (!mPool || mPool->getThreadCount() != mThreads) {
    // Destroying the old pool first joins its threads before the new ones start, so the two sets
    // never run together.
    mPool.reset();
    mPool = std::make_unique<RenderPool>(mThreads);
  }
  buffer.composite(list, *mPool);
}

}  // namespace engine
