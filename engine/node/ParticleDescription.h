#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

// What a particle description file (.plist, an XML property list) says about an effect. Every key has a
// default, so an empty description is a usable one. See engine/README.md for the format.
struct ParticleDescription {
  // 0-255 per channel, kept as floats so colours can change smoothly over a particle's life.
  struct Color {
    float r = 255, g = 255, b = 255, a = 255;
  };

  std::string texture;  // picture of one particle; empty: solid squares
  int maxParticles = 100;
  float emissionRate = 10;  // particles per second
  float duration = -1;      // seconds of emission; negative: forever
  float life = 1;           // seconds
  float lifeVariance = 0;
  float startSize = 16;  // points, the side of the square
  float startSizeVariance = 0;
  float endSize = 16;
  float endSizeVariance = 0;
  Color startColor;
  Color startColorVariance{0, 0, 0, 0};
  Color endColor{255, 255, 255, 0};
  Color endColorVariance{0, 0, 0, 0};
  float speed = 100;  // points per second
  float speedVariance = 0;
  float angle = 90;  // degrees counter-clockwise from +x: 90 is straight up
  float angleVariance = 0;
  Vec2 gravity;           // points per second squared
  Vec2 positionVariance;  // points either side of the emitter

  // Reads `text` into `out` (starting from the defaults). False for text that is not a usable description,
  // with `error` saying why ("name: key life: expected a number"); `out` is then left at the defaults.
  // Unknown keys are logged (one line each) and ignored.
  static bool parse(const std::string& text, const std::string& name, ParticleDescription* out,
                    std::string* error);
};

}  // namespace engine
