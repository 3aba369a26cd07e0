/*
 * A small value type of three bytes, compared channel by channel. A default-constructed colour is
 * 255 in each channel, equal to WHITE.
 */
#pragma once

#include <cstdint>

namespace engine {

// An RGB colour, 0-255 per channel; used as a node's tint.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;

  Color3B() = default;
  Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }

  // Only declared here, because the struct is still incomplete inside its own body; Color.cpp
  // holds the definitions.
  static const Color3B WHITE;
  static const Color3B YELLOW;
  static const Color3B BLUE;
  static const Color3B GREEN;
  static const Color3B RED;
  static const Color3B MAGENTA;
  static const Color3B BLACK;
  static const Color3B ORANGE;
  static const Color3B GRAY;
};

}  // namespace engine
