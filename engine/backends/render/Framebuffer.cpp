#include "engine/backends/render/Framebuffer.h"

#include <algorithm>
#include <cmath>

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

// Source-over of a premultiplied colour onto a premultiplied pixel.
inline void blend(uint8_t* dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  if (a == 255) {
    dst[0] = static_cast<uint8_t>(r);
    dst[1] = static_cast<uint8_t>(g);
    dst[2] = static_cast<uint8_t>(b);
    dst[3] = 255;
    return;
  }
  const uint32_t inv = 255 - a;
  dst[0] = static_cast<uint8_t>(r + div255(dst[0] * inv));
  dst[1] = static_cast<uint8_t>(g + div255(dst[1] * inv));
  dst[2] = static_cast<uint8_t>(b + div255(dst[2] * inv));
  dst[3] = static_cast<uint8_t>(a + div255(dst[3] * inv));
}

bool invert(const PixelTransform& t, PixelTransform* out) {
  const float det = t.a * t.d - t.b * t.c;
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f || !std::isfinite(t.tx) || !std::isfinite(t.ty))
    return false;
  const float inv = 1.0f / det;
  out->a = t.d * inv;
  out->b = -t.b * inv;
  out->c = -t.c * inv;
  out->d = t.a * inv;
  out->tx = (t.c * t.ty - t.d * t.tx) * inv;
  out->ty = (t.b * t.tx - t.a * t.ty) * inv;
  return true;
}

// Narrows [lo, hi] to the x where lo0 <= start + step * x < hi0.
void narrow(float start, float step, float lo0, float hi0, float* lo, float* hi) {
  if (std::fabs(step) < 1e-9f) {
    if (start < lo0 || start >= hi0) *hi = *lo - 1;
    return;
  }
  float a = (lo0 - start) / step;
  float b = (hi0 - start) / step;
  if (a > b) std::swap(a, b);
  *lo = std::max(*lo, a);
  *hi = std::min(*hi, b);
}

}  // namespace

Framebuffer::Framebuffer(int width, int height) {
  resize(width, height);
}

void Framebuffer::resize(int width, int height) {
  mWidth = std::max(0, width);
  mHeight = std::max(0, height);
  mPixels.assign(static_cast<size_t>(mWidth) * mHeight * 4, 0);
  resetClip();
}

void Framebuffer::clear(PixelColor c) {
  const uint8_t px[4] = {static_cast<uint8_t>(div255(c.r * c.a)), static_cast<uint8_t>(div255(c.g * c.a)),
                         static_cast<uint8_t>(div255(c.b * c.a)), c.a};
  for (size_t i = 0; i < mPixels.size(); i += 4) std::copy(px, px + 4, &mPixels[i]);
}

void Framebuffer::setClip(int x0, int y0, int x1, int y1) {
  mClipX0 = std::clamp(x0, 0, mWidth);
  mClipY0 = std::clamp(y0, 0, mHeight);
  mClipX1 = std::clamp(x1, mClipX0, mWidth);
  mClipY1 = std::clamp(y1, mClipY0, mHeight);
}

void Framebuffer::resetClip() {
  setClip(0, 0, mWidth, mHeight);
}

namespace {

// One span of drawImage: the pixels [first, last] of a row, sampled from the rectangle of the source.
struct Span {
  uint8_t* row;
  int first, last;
  float u0, v0, du, dv;  // texel coordinates (relative to the rectangle) at pixel 0 and per pixel
};

struct Sampler {
  const uint8_t* pixels;
  int stride;  // pixels per source row
  int x0, y0;  // rectangle origin in the source
  int w, h;    // rectangle size
  float fw, fh;
  uint32_t fr, fg, fb, fa;  // tint factors, premultiplied
  bool plain;
};

// Bilinear weights use 4 bits a side, so the four add up to 256.
template <bool Coverage>
inline void tap(const Sampler& s, int x, int y, uint32_t weight, uint32_t acc[4]) {
  if (Coverage) {
    const uint32_t c = s.pixels[static_cast<size_t>(y) * s.stride + x] * weight;
    acc[0] += c * 255, acc[1] += c * 255, acc[2] += c * 255, acc[3] += c;
    return;
  }
  const uint8_t* p = s.pixels + (static_cast<size_t>(y) * s.stride + x) * 4;
  const uint32_t aw = p[3] * weight;
  acc[0] += p[0] * aw, acc[1] += p[1] * aw, acc[2] += p[2] * aw, acc[3] += aw;
}

template <bool Coverage, bool Nearest>
void drawSpan(const Span& span, const Sampler& s) {
  float u = span.u0 + span.du * static_cast<float>(span.first);
  float v = span.v0 + span.dv * static_cast<float>(span.first);
  for (int px = span.first; px <= span.last; ++px, u += span.du, v += span.dv) {
    if (!(u >= 0 && v >= 0 && u < s.fw && v < s.fh)) continue;  // NaN-safe
    uint32_t r, g, b, a;
    if (Nearest) {
      const int tx = s.x0 + std::min(s.w - 1, static_cast<int>(u));
      const int ty = s.y0 + std::min(s.h - 1, static_cast<int>(v));
      if (Coverage) {
        a = s.pixels[static_cast<size_t>(ty) * s.stride + tx];
        r = g = b = a;
      } else {
        const uint8_t* p = s.pixels + (static_cast<size_t>(ty) * s.stride + tx) * 4;
        a = p[3];
        r = div255(p[0] * a), g = div255(p[1] * a), b = div255(p[2] * a);
      }
    } else {
      const float fu = std::clamp(u - 0.5f, 0.0f, s.fw - 1.0f);
      const float fv = std::clamp(v - 0.5f, 0.0f, s.fh - 1.0f);
      const int ix = static_cast<int>(fu), iy = static_cast<int>(fv);
      const int ix1 = std::min(ix + 1, s.w - 1), iy1 = std::min(iy + 1, s.h - 1);
      const uint32_t wx = static_cast<uint32_t>((fu - static_cast<float>(ix)) * 16.0f + 0.5f);
      const uint32_t wy = static_cast<uint32_t>((fv - static_cast<float>(iy)) * 16.0f + 0.5f);
      uint32_t acc[4] = {0, 0, 0, 0};
      tap<Coverage>(s, s.x0 + ix, s.y0 + iy, (16 - wx) * (16 - wy), acc);
      tap<Coverage>(s, s.x0 + ix1, s.y0 + iy, wx * (16 - wy), acc);
      tap<Coverage>(s, s.x0 + ix, s.y0 + iy1, (16 - wx) * wy, acc);
      tap<Coverage>(s, s.x0 + ix1, s.y0 + iy1, wx * wy, acc);
      // acc[3] is alpha x 256; the colours are colour x alpha x 256, so / (255 x 256) premultiplies.
      a = (acc[3] + 128) >> 8;
      if (a == 0) continue;
      r = static_cast<uint32_t>((static_cast<uint64_t>(acc[0]) * 16448 + (1u << 29)) >> 30);
      g = static_cast<uint32_t>((static_cast<uint64_t>(acc[1]) * 16448 + (1u << 29)) >> 30);
      b = static_cast<uint32_t>((static_cast<uint64_t>(acc[2]) * 16448 + (1u << 29)) >> 30);
      r = std::min(r, a), g = std::min(g, a), b = std::min(b, a);
    }
    if (!s.plain) {
      r = div255(r * s.fr), g = div255(g * s.fg), b = div255(b * s.fb), a = div255(a * s.fa);
    }
    blend(span.row + px * 4, r, g, b, a);
  }
}

// A transform that maps texel centres onto pixel centres one to one (a mirrored or plain translation).
bool pixelAligned(const PixelTransform& t) {
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
  return std::fabs(std::fabs(t.a) - 1) < 1e-4f && std::fabs(std::fabs(t.d) - 1) < 1e-4f &&
         std::fabs(t.b) < 1e-4f && std::fabs(t.c) < 1e-4f && whole(t.tx) && whole(t.ty);
}

}  // namespace

void Framebuffer::drawImage(const PixelSource& source, int sx, int sy, int sw, int sh,
                            const PixelTransform& t, PixelColor tint, bool nearest) {
  // Keep the rectangle inside the source.
  const int x0s = std::max(0, sx), y0s = std::max(0, sy);
  const int x1s = std::min(source.width, sx + sw), y1s = std::min(source.height, sy + sh);
  if (!source.pixels || x1s <= x0s || y1s <= y0s || tint.a == 0) return;
  const float offU = static_cast<float>(x0s - sx), offV = static_cast<float>(y0s - sy);
  const float w = static_cast<float>(x1s - x0s), h = static_cast<float>(y1s - y0s);
  PixelTransform inv;
  if (!invert(t, &inv)) return;
  if (!nearest && pixelAligned(t)) nearest = true;  // same result, a quarter of the reads

  // Bounds of the mapped rectangle.
  const float cu[4] = {offU, offU + w, offU, offU + w};
  const float cv[4] = {offV, offV, offV + h, offV + h};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    const float px = t.a * cu[i] + t.c * cv[i] + t.tx;
    const float py = t.b * cu[i] + t.d * cv[i] + t.ty;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  const int rowStart = clampToInt(std::floor(minY), mClipY0, mClipY1);
  const int rowEnd = clampToInt(std::ceil(maxY), mClipY0, mClipY1);
  const int colStart = clampToInt(std::floor(minX), mClipX0, mClipX1);
  const int colEnd = clampToInt(std::ceil(maxX), mClipX0, mClipX1);
  if (rowStart >= rowEnd || colStart >= colEnd) return;

  Sampler s;
  s.pixels = source.pixels;
  s.stride = source.width;
  s.x0 = x0s, s.y0 = y0s, s.w = x1s - x0s, s.h = y1s - y0s;
  s.fw = w, s.fh = h;
  // Colour factor: tint per channel and the tint's alpha on everything (premultiplied).
  s.fa = tint.a;
  s.fr = div255(tint.r * s.fa), s.fg = div255(tint.g * s.fa), s.fb = div255(tint.b * s.fa);
  s.plain = s.fr == 255 && s.fg == 255 && s.fb == 255 && s.fa == 255;

  for (int py = rowStart; py < rowEnd; ++py) {
    const float cy = static_cast<float>(py) + 0.5f;
    // Texel coordinates (relative to the rectangle) at pixel centre x + 0.5 are u0 + inv.a * x, v0 + inv.b *
    // x.
    const float u0 = inv.a * 0.5f + inv.c * cy + inv.tx - offU;
    const float v0 = inv.b * 0.5f + inv.d * cy + inv.ty - offV;
    float lo = static_cast<float>(colStart), hi = static_cast<float>(colEnd) - 1;
    narrow(u0, inv.a, 0, w, &lo, &hi);
    narrow(v0, inv.b, 0, h, &lo, &hi);
    if (lo > hi) continue;
    Span span;
    span.row = &mPixels[(static_cast<size_t>(py) * mWidth) * 4];
    span.first = std::max(colStart, static_cast<int>(std::ceil(lo - 1e-4f)));
    span.last = std::min(colEnd - 1, static_cast<int>(std::floor(hi + 1e-4f)));
    span.u0 = u0, span.v0 = v0, span.du = inv.a, span.dv = inv.b;
    if (source.coverageOnly) {
      nearest ? drawSpan<true, true>(span, s) : drawSpan<true, false>(span, s);
    } else {
      nearest ? drawSpan<false, true>(span, s) : drawSpan<false, false>(span, s);
    }
  }
}

void Framebuffer::fillPolygon(const float* xy, int count, PixelColor color) {
  if (count < 3 || color.a == 0) return;
  float minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < count; ++i) minY = std::min(minY, xy[i * 2 + 1]), maxY = std::max(maxY, xy[i * 2 + 1]);
  const int rowStart = clampToInt(std::floor(minY), mClipY0, mClipY1);
  const int rowEnd = clampToInt(std::ceil(maxY), mClipY0, mClipY1);
  const uint32_t a = color.a;
  const uint32_t r = div255(color.r * a), g = div255(color.g * a), b = div255(color.b * a);
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings;
  for (int py = rowStart; py < rowEnd; ++py) {
    const float cy = static_cast<float>(py) + 0.5f;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const float x0 = xy[i * 2], y0 = xy[i * 2 + 1];
      const float x1 = xy[((i + 1) % count) * 2], y1 = xy[((i + 1) % count) * 2 + 1];
      if ((y0 <= cy && y1 > cy) || (y1 <= cy && y0 > cy)) {
        const float x = x0 + (cy - y0) * (x1 - x0) / (y1 - y0);
        crossings.push_back({x, y1 > y0 ? 1 : -1});
      }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& rr) { return l.x < rr.x; });
    int winding = 0;
    uint8_t* row = &mPixels[(static_cast<size_t>(py) * mWidth) * 4];
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
      winding += crossings[k].winding;
      if (winding == 0) continue;
      // Pixels whose centre lies in [x_k, x_k+1).
      const int first = clampToInt(std::ceil(crossings[k].x - 0.5f), mClipX0, mClipX1);
      const int last = clampToInt(std::ceil(crossings[k + 1].x - 0.5f), mClipX0, mClipX1);
      for (int px = first; px < last; ++px) blend(row + px * 4, r, g, b, a);
    }
  }
}

void Framebuffer::drawLine(float x0, float y0, float x1, float y1, float width, PixelColor color) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float half = std::max(1.0f, width) * 0.5f;
  float nx = 0, ny = half;
  if (length > 1e-6f) nx = -dy / length * half, ny = dx / length * half;
  const float quad[8] = {x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny};
  fillPolygon(quad, 4, color);
}

std::vector<uint8_t> Framebuffer::toStraightRgba() const {
  std::vector<uint8_t> out(mPixels.size());
  for (size_t i = 0; i < mPixels.size(); i += 4) {
    const uint32_t a = mPixels[i + 3];
    out[i + 3] = static_cast<uint8_t>(a);
    for (int k = 0; k < 3; ++k) {
      out[i + k] =
          a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (mPixels[i + k] * 255 + a / 2) / a));
    }
  }
  return out;
}

}  // namespace engine
