#include "engine/backends/render/Framebuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

inline uint32_t div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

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

// One texel as premultiplied RGBA in 0-255.
inline void texel(const PixelSource& s, int x, int y, uint32_t out[4]) {
  if (s.coverageOnly) {
    const uint32_t c = s.pixels[static_cast<size_t>(y) * s.width + x];
    out[0] = out[1] = out[2] = out[3] = c;
    return;
  }
  const uint8_t* p = s.pixels + (static_cast<size_t>(y) * s.width + x) * 4;
  const uint32_t a = p[3];
  out[0] = div255(p[0] * a);
  out[1] = div255(p[1] * a);
  out[2] = div255(p[2] * a);
  out[3] = a;
}

bool invert(const PixelTransform& t, PixelTransform* out) {
  const float det = t.a * t.d - t.b * t.c;
  if (std::fabs(det) < 1e-12f) return false;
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

Framebuffer::Framebuffer(int width, int height) { resize(width, height); }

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

void Framebuffer::resetClip() { setClip(0, 0, mWidth, mHeight); }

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
  const int rowStart = std::max(mClipY0, static_cast<int>(std::floor(minY)));
  const int rowEnd = std::min(mClipY1, static_cast<int>(std::ceil(maxY)));
  const int colStart = std::max(mClipX0, static_cast<int>(std::floor(minX)));
  const int colEnd = std::min(mClipX1, static_cast<int>(std::ceil(maxX)));
  if (rowStart >= rowEnd || colStart >= colEnd) return;

  // Colour factor: tint per channel and the tint's alpha on everything (premultiplied).
  const uint32_t fa = tint.a;
  const uint32_t fr = div255(tint.r * fa), fg = div255(tint.g * fa), fb = div255(tint.b * fa);
  const bool plain = fr == 255 && fg == 255 && fb == 255 && fa == 255;

  for (int py = rowStart; py < rowEnd; ++py) {
    const float cy = static_cast<float>(py) + 0.5f;
    // u, v at pixel centre x + 0.5 are u0 + inv.a * x, v0 + inv.b * x.
    const float u0 = inv.a * 0.5f + inv.c * cy + inv.tx;
    const float v0 = inv.b * 0.5f + inv.d * cy + inv.ty;
    float lo = static_cast<float>(colStart), hi = static_cast<float>(colEnd) - 1;
    narrow(u0, inv.a, offU, offU + w, &lo, &hi);
    narrow(v0, inv.b, offV, offV + h, &lo, &hi);
    if (lo > hi) continue;
    int first = std::max(colStart, static_cast<int>(std::ceil(lo - 1e-4f)));
    int last = std::min(colEnd - 1, static_cast<int>(std::floor(hi + 1e-4f)));
    uint8_t* row = &mPixels[(static_cast<size_t>(py) * mWidth) * 4];
    for (int px = first; px <= last; ++px) {
      const float u = u0 + inv.a * static_cast<float>(px);
      const float v = v0 + inv.b * static_cast<float>(px);
      if (u < offU || v < offV || u >= offU + w || v >= offV + h) continue;
      uint32_t c[4];
      if (nearest) {
        const int tx = std::min(x1s - 1, x0s + static_cast<int>(u - offU));
        const int ty = std::min(y1s - 1, y0s + static_cast<int>(v - offV));
        texel(source, tx, ty, c);
      } else {
        const float fu = std::clamp(u - offU - 0.5f, 0.0f, w - 1.0f);
        const float fv = std::clamp(v - offV - 0.5f, 0.0f, h - 1.0f);
        const int ix = static_cast<int>(fu), iy = static_cast<int>(fv);
        const int ix1 = std::min(ix + 1, x1s - x0s - 1), iy1 = std::min(iy + 1, y1s - y0s - 1);
        const uint32_t wx = static_cast<uint32_t>((fu - static_cast<float>(ix)) * 256.0f);
        const uint32_t wy = static_cast<uint32_t>((fv - static_cast<float>(iy)) * 256.0f);
        uint32_t t00[4], t10[4], t01[4], t11[4];
        texel(source, x0s + ix, y0s + iy, t00);
        texel(source, x0s + ix1, y0s + iy, t10);
        texel(source, x0s + ix, y0s + iy1, t01);
        texel(source, x0s + ix1, y0s + iy1, t11);
        for (int k = 0; k < 4; ++k) {
          const uint32_t top = t00[k] * (256 - wx) + t10[k] * wx;
          const uint32_t bottom = t01[k] * (256 - wx) + t11[k] * wx;
          c[k] = (top * (256 - wy) + bottom * wy + 32768) >> 16;
        }
      }
      if (!plain) {
        c[0] = div255(c[0] * fr);
        c[1] = div255(c[1] * fg);
        c[2] = div255(c[2] * fb);
        c[3] = div255(c[3] * fa);
      }
      blend(row + px * 4, c[0], c[1], c[2], c[3]);
    }
  }
}

void Framebuffer::fillPolygon(const float* xy, int count, PixelColor color) {
  if (count < 3 || color.a == 0) return;
  float minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < count; ++i) minY = std::min(minY, xy[i * 2 + 1]), maxY = std::max(maxY, xy[i * 2 + 1]);
  const int rowStart = std::max(mClipY0, static_cast<int>(std::floor(minY)));
  const int rowEnd = std::min(mClipY1, static_cast<int>(std::ceil(maxY)));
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
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& rr) { return l.x < rr.x; });
    int winding = 0;
    uint8_t* row = &mPixels[(static_cast<size_t>(py) * mWidth) * 4];
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
      winding += crossings[k].winding;
      if (winding == 0) continue;
      // Pixels whose centre lies in [x_k, x_k+1).
      const int first = std::max(mClipX0, static_cast<int>(std::ceil(crossings[k].x - 0.5f)));
      const int last = std::min(mClipX1, static_cast<int>(std::ceil(crossings[k + 1].x - 0.5f)));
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
      out[i + k] = a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (mPixels[i + k] * 255 + a / 2) / a));
    }
  }
  return out;
}

}  // namespace engine
