#include "engine/backends/render/DrawList.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// A float pixel coordinate as an int within [lo, hi]; NaN and huge values stay defined.
inline int clampToInt(float v, int lo, int hi) {
  if (!(v > static_cast<float>(lo))) return lo;
  if (!(v < static_cast<float>(hi))) return hi;
  return static_cast<int>(v);
}

inline uint32_t div255(uint32_t v) {
  return (v + 128 + ((v + 128) >> 8)) >> 8;
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  if (r.x1 < r.x0) r.x1 = r.x0;
  if (r.y1 < r.y0) r.y1 = r.y0;
  return r;
}

bool isEmpty(const PixelRect& r) {
  return r.x1 <= r.x0 || r.y1 <= r.y0;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Pixels are bytes R, G, B, A but handed to pixman as its a8r8g8b8 (bytes B, G, R, A on this byte order):
// compositing treats the colour channels alike, so only solid colours swap red and blue, and every image
// takes pixman's fastest fetchers.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel words are read as little-endian");

// A premultiplied colour as pixman's 16-bit colour, red and blue swapped as above.
pixman_color_t pixmanColor(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return pixman_color_t{static_cast<uint16_t>(b * 257), static_cast<uint16_t>(g * 257),
                        static_cast<uint16_t>(r * 257), static_cast<uint16_t>(a * 257)};
}

// The pixels whose centres lie in [lo, hi).
void centreSpan(float lo, float hi, int limitLo, int limitHi, int* first, int* end) {
  *first = clampToInt(std::ceil(lo - 0.5f), limitLo, limitHi);
  *end = clampToInt(std::ceil(hi - 0.5f), limitLo, limitHi);
}

// Source-over of a premultiplied colour onto a premultiplied pixel.
inline void blend(uint8_t* dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t inv = 255 - a;
  dst[0] = static_cast<uint8_t>(r + div255(dst[0] * inv));
  dst[1] = static_cast<uint8_t>(g + div255(dst[1] * inv));
  dst[2] = static_cast<uint8_t>(b + div255(dst[2] * inv));
  dst[3] = static_cast<uint8_t>(a + div255(dst[3] * inv));
}

enum class Tint { Plain, Alpha, Colour };

}  // namespace

struct DrawList::Op {
  enum class Kind { Fill, Rect, Image, Polygon } kind;
  PixelRect box;        // the pixels it may touch
  uint8_t r, g, b, a;   // colour or tint, premultiplied
  bool opaque = false;  // sets every pixel of the box to an opaque value
  // Images.
  std::shared_ptr<const SourceImage> image;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  bool transformed = false;    // otherwise texel (0, 0) of the rectangle is pixel (offX, offY)
  int offX = 0, offY = 0;      // the pixel at source coordinates (0, 0)
  pixman_transform_t toTexel;  // pixels from (offX, offY) -> rectangle texels
  bool nearest = false;
  bool pad = false;  // edge texels extend to the box (axis-aligned quads)
  Tint tint = Tint::Plain;
  // Polygons.
  int firstPoint = 0, pointCount = 0;

  void setColour(PixelColor c) {
    a = c.a;
    r = static_cast<uint8_t>(div255(c.r * c.a));
    g = static_cast<uint8_t>(div255(c.g * c.a));
    b = static_cast<uint8_t>(div255(c.b * c.a));
  }
};

DrawList::DrawList() = default;
DrawList::~DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;

size_t DrawList::size() const {
  return mOps.size();
}

void DrawList::reset(int width, int height) {
  mWidth = std::max(0, width);
  mHeight = std::max(0, height);
  mClip = PixelRect{0, 0, mWidth, mHeight};
  mOps.clear();
  mPoints.clear();
}

void DrawList::setClip(const PixelRect& clip) {
  mClip = intersect(clip, PixelRect{0, 0, mWidth, mHeight});
}

void DrawList::add(Op&& op) {
  op.box = intersect(op.box, mClip);
  if (isEmpty(op.box)) return;
  // An opaque operation over a large area hides what is entirely under it; a full-screen first layer so
  // replaces the clear.
  if (op.opaque &&
      int64_t(op.box.x1 - op.box.x0) * (op.box.y1 - op.box.y0) * 2 >= int64_t(mWidth) * mHeight) {
    mOps.erase(
        std::remove_if(mOps.begin(), mOps.end(), [&op](const Op& o) { return contains(op.box, o.box); }),
        mOps.end());
  }
  mOps.push_back(std::move(op));
}

void DrawList::fill(PixelColor c) {
  Op op{};
  op.kind = Op::Kind::Fill;
  op.box = mClip;
  op.setColour(c);
  op.opaque = true;  // replaces, whatever its alpha
  add(std::move(op));
}

void DrawList::drawImage(std::shared_ptr<const SourceImage> image, int sx, int sy, int sw, int sh,
                         const PixelTransform& t, PixelColor tint, bool nearest) {
  if (!image || tint.a == 0 || image->inkX1() <= image->inkX0()) return;
  // Keep the rectangle inside the source, and inside its ink with a margin of one clear texel: what lies
  // beyond is clear, and so would be every pixel sampled from it, filtered or not.
  const int x0s = std::max({0, sx, image->inkX0() - 1}), y0s = std::max({0, sy, image->inkY0() - 1});
  const int x1s = std::min({image->width(), sx + sw, image->inkX1() + 1});
  const int y1s = std::min({image->height(), sy + sh, image->inkY1() + 1});
  if (x1s <= x0s || y1s <= y0s) return;
  const float det = t.a * t.d - t.b * t.c;
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f || !std::isfinite(t.tx) || !std::isfinite(t.ty)) return;

  Op op{};
  op.kind = Op::Kind::Image;
  op.sx = x0s, op.sy = y0s, op.sw = x1s - x0s, op.sh = y1s - y0s;
  // Texel space of the kept rectangle to pixels.
  PixelTransform m = t;
  m.tx += t.a * float(x0s - sx) + t.c * float(y0s - sy);
  m.ty += t.b * float(x0s - sx) + t.d * float(y0s - sy);
  const float w = float(op.sw), h = float(op.sh);

  const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
  const bool unscaled =
      axisAligned && std::fabs(std::fabs(m.a) - 1) < 1e-4f && std::fabs(std::fabs(m.d) - 1) < 1e-4f;
  if (unscaled) {
    // Whole pixels: no filtering and no half-pixel blur.
    m = PixelTransform{m.a > 0 ? 1.0f : -1.0f, 0, 0, m.d > 0 ? 1.0f : -1.0f, std::round(m.tx),
                       std::round(m.ty)};
    nearest = true;
  }
  if (axisAligned) {
    const float xa = m.tx, xb = m.tx + m.a * w, ya = m.ty, yb = m.ty + m.d * h;
    centreSpan(std::min(xa, xb), std::max(xa, xb), mClip.x0, mClip.x1, &op.box.x0, &op.box.x1);
    centreSpan(std::min(ya, yb), std::max(ya, yb), mClip.y0, mClip.y1, &op.box.y0, &op.box.y1);
    op.pad = true;
  } else {
    const float cu[4] = {0, w, 0, w}, cv[4] = {0, 0, h, h};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
      const float px = m.a * cu[i] + m.c * cv[i] + m.tx, py = m.b * cu[i] + m.d * cv[i] + m.ty;
      minX = std::min(minX, px), maxX = std::max(maxX, px);
      minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    op.box = PixelRect{
        clampToInt(std::floor(minX), mClip.x0, mClip.x1), clampToInt(std::floor(minY), mClip.y0, mClip.y1),
        clampToInt(std::ceil(maxX), mClip.x0, mClip.x1), clampToInt(std::ceil(maxY), mClip.y0, mClip.y1)};
  }
  if (isEmpty(op.box)) return;

  if (unscaled && m.a > 0 && m.d > 0) {
    op.offX = static_cast<int>(m.tx), op.offY = static_cast<int>(m.ty);
  } else {
    const double det2 = double(m.a) * m.d - double(m.b) * m.c;
    pixman_f_transform_t inv;
    inv.m[0][0] = m.d / det2, inv.m[0][1] = -m.c / det2;
    inv.m[1][0] = -m.b / det2, inv.m[1][1] = m.a / det2;
    inv.m[0][2] = (double(m.c) * m.ty - double(m.d) * m.tx) / det2;
    inv.m[1][2] = (double(m.b) * m.tx - double(m.a) * m.ty) / det2;
    inv.m[2][0] = 0, inv.m[2][1] = 0, inv.m[2][2] = 1;
    // Measured from the box's corner, the offsets stay near the picture's size, within pixman's fixed
    // point, however far out the quad lies or however small it is drawn.
    op.offX = op.box.x0, op.offY = op.box.y0;
    inv.m[0][2] += inv.m[0][0] * op.offX + inv.m[0][1] * op.offY;
    inv.m[1][2] += inv.m[1][0] * op.offX + inv.m[1][1] * op.offY;
    if (!pixman_transform_from_pixman_f_transform(&op.toTexel, &inv)) return;
    op.transformed = true;
  }
  op.nearest = nearest;
  op.setColour(tint);
  if (image->isCoverage()) {
    op.tint = Tint::Colour;  // the colour is the source
  } else if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
    op.tint = tint.a == 255 ? Tint::Plain : Tint::Alpha;
  } else {
    op.tint = Tint::Colour;
  }
  op.opaque = !image->isCoverage() && image->isOpaque() && op.tint == Tint::Plain && op.pad;
  op.image = std::move(image);
  add(std::move(op));
}

void DrawList::fillPolygon(const float* xy, int count, PixelColor c) {
  if (count < 3 || c.a == 0) return;
  Op op{};
  op.setColour(c);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < count; ++i) {
    minX = std::min(minX, xy[i * 2]), maxX = std::max(maxX, xy[i * 2]);
    minY = std::min(minY, xy[i * 2 + 1]), maxY = std::max(maxY, xy[i * 2 + 1]);
  }
  // An axis-aligned rectangle is a box of pixels.
  bool rect = count == 4;
  for (int i = 0; rect && i < 4; ++i) {
    const float x = xy[i * 2], y = xy[i * 2 + 1];
    const float nx = xy[((i + 1) % 4) * 2], ny = xy[((i + 1) % 4) * 2 + 1];
    rect = (x == minX || x == maxX) && (y == minY || y == maxY) && (x == nx) != (y == ny);
  }
  centreSpan(minX, maxX, mClip.x0, mClip.x1, &op.box.x0, &op.box.x1);
  centreSpan(minY, maxY, mClip.y0, mClip.y1, &op.box.y0, &op.box.y1);
  if (rect) {
    op.kind = Op::Kind::Rect;
    op.opaque = c.a == 255;
  } else {
    op.kind = Op::Kind::Polygon;
    op.firstPoint = static_cast<int>(mPoints.size() / 2);
    op.pointCount = count;
    mPoints.insert(mPoints.end(), xy, xy + count * 2);
  }
  add(std::move(op));
}

void DrawList::drawLine(float x0, float y0, float x1, float y1, float width, PixelColor color) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float half = std::max(1.0f, width) * 0.5f;
  float nx = 0, ny = half;
  if (length > 1e-6f) nx = -dy / length * half, ny = dx / length * half;
  const float quad[8] = {x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny};
  fillPolygon(quad, 4, color);
}

void DrawList::composite(uint8_t* pixels, int rowBegin, int rowEnd) const {
  rowBegin = std::max(0, rowBegin);
  rowEnd = std::min(mHeight, rowEnd);
  if (!pixels || rowEnd <= rowBegin || mWidth == 0 || mOps.empty()) return;
  const PixelRect band{0, rowBegin, mWidth, rowEnd};
  pixman_image_t* dst = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, mWidth, rowEnd - rowBegin,
      reinterpret_cast<uint32_t*>(pixels + size_t(rowBegin) * mWidth * 4), mWidth * 4);
  if (!dst) return;
  for (const Op& op : mOps) {
    const PixelRect box = intersect(op.box, band);
    if (isEmpty(box)) continue;
    switch (op.kind) {
      case Op::Kind::Fill:
      case Op::Kind::Rect: {
        const pixman_color_t color = pixmanColor(op.r, op.g, op.b, op.a);
        const pixman_box32_t b{box.x0, box.y0 - rowBegin, box.x1, box.y1 - rowBegin};
        pixman_image_fill_boxes(op.kind == Op::Kind::Fill || op.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER,
                                dst, &color, 1, &b);
        break;
      }
      case Op::Kind::Image:
        compositeImage(op, box, dst, rowBegin);
        break;
      case Op::Kind::Polygon:
        compositePolygon(op, box, pixels);
        break;
    }
  }
  pixman_image_unref(dst);
}

void DrawList::compositeImage(const Op& op, const PixelRect& box, void* target, int rowBegin) const {
  pixman_image_t* dst = static_cast<pixman_image_t*>(target);
  const SourceImage& image = *op.image;
  const bool coverage = image.isCoverage();
  // Opaque pictures need no alpha, which turns source-over into a copy wherever no filter reaches outside.
  const pixman_format_code_t format = coverage                     ? PIXMAN_a8
                                      : image.isOpaque() && op.pad ? PIXMAN_x8r8g8b8
                                                                   : PIXMAN_a8r8g8b8;
  uint32_t* bits =
      reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(image.row(op.sy) + op.sx * (coverage ? 1 : 4)));
  pixman_image_t* src = pixman_image_create_bits_no_clear(format, op.sw, op.sh, bits, image.stride());
  if (!src) return;
  const int srcX = box.x0 - op.offX, srcY = box.y0 - op.offY;
  if (op.transformed) {
    pixman_image_set_transform(src, &op.toTexel);
    pixman_image_set_filter(src, op.nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(src, op.pad ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  }
  const int dx = box.x0, dy = box.y0 - rowBegin, w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (coverage) {
    // The tint colour through the coverage.
    const pixman_color_t color = pixmanColor(op.r, op.g, op.b, op.a);
    pixman_image_t* solid = pixman_image_create_solid_fill(&color);
    pixman_image_composite32(PIXMAN_OP_OVER, solid, src, dst, 0, 0, srcX, srcY, dx, dy, w, h);
    pixman_image_unref(solid);
  } else if (op.tint == Tint::Plain) {
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, srcX, srcY, 0, 0, dx, dy, w, h);
  } else {
    const pixman_color_t alpha = pixmanColor(0, 0, 0, op.a);
    pixman_image_t* opacity = pixman_image_create_solid_fill(&alpha);
    if (op.tint == Tint::Alpha) {
      pixman_image_composite32(PIXMAN_OP_OVER, src, opacity, dst, srcX, srcY, 0, 0, dx, dy, w, h);
    } else {
      // A colour tint scales the source's colour but not the cover it gives, so the destination is first
      // reduced by the source's alpha, then the tinted colour is added through a component-alpha mask.
      const pixman_color_t tint = pixmanColor(op.r, op.g, op.b, op.a);
      pixman_image_t* colour = pixman_image_create_solid_fill(&tint);
      pixman_image_set_component_alpha(colour, 1);
      pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, opacity, dst, srcX, srcY, 0, 0, dx, dy, w, h);
      pixman_image_composite32(PIXMAN_OP_ADD, src, colour, dst, srcX, srcY, 0, 0, dx, dy, w, h);
      pixman_image_unref(colour);
    }
    pixman_image_unref(opacity);
  }
  pixman_image_unref(src);
}

void DrawList::compositePolygon(const Op& op, const PixelRect& box, uint8_t* pixels) const {
  const float* xy = &mPoints[size_t(op.firstPoint) * 2];
  const int count = op.pointCount;
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings;
  const uint32_t word = uint32_t(op.r) | uint32_t(op.g) << 8 | uint32_t(op.b) << 16 | uint32_t(op.a) << 24;
  for (int py = box.y0; py < box.y1; ++py) {
    const float cy = static_cast<float>(py) + 0.5f;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const float x0 = xy[i * 2], y0 = xy[i * 2 + 1];
      const float x1 = xy[((i + 1) % count) * 2], y1 = xy[((i + 1) % count) * 2 + 1];
      if ((y0 <= cy && y1 > cy) || (y1 <= cy && y0 > cy)) {
        crossings.push_back({x0 + (cy - y0) * (x1 - x0) / (y1 - y0), y1 > y0 ? 1 : -1});
      }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    uint8_t* row = pixels + size_t(py) * mWidth * 4;
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
      winding += crossings[k].winding;
      if (winding == 0) continue;
      int first = 0, end = 0;
      centreSpan(crossings[k].x, crossings[k + 1].x, box.x0, box.x1, &first, &end);
      if (op.a == 255) {
        std::fill_n(reinterpret_cast<uint32_t*>(row) + first, std::max(0, end - first), word);
      } else {
        for (int px = first; px < end; ++px) blend(row + px * 4, op.r, op.g, op.b, op.a);
      }
    }
  }
}

}  // namespace engine
