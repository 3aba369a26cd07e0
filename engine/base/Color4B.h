/*
 * Holds a colour as four independent bytes, with alpha stored as given and not multiplied into the
 * other channels.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color3B.h"

namespace engine {

// An RGBA colour, 0-255 per channel.
struct Color4B {
  // The default is all zeros, so an unset colour is fully transparent, not opaque black.
  uint8_t r = 0, g = 0, b = 0, a = 0;

  Color4B() = default;
  Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
  Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4B& o) const { return !(*this == o); }

  // Only declared here, because the struct is still incomplete at this point and cannot hold a
  // constant of its own type inline.
  static const Color4B WHITE;
  static const Color4B YELLOW;
  static const Color4B BLUE;
  static const Color4B GREEN;
  static const Color4B RED;
  static const Color4B MAGENTA;
  static const Color4B BLACK;
  static const Color4B ORANGE;
  static const Color4B GRAY;
};

}  // namespace engine
