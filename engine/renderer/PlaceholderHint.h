#pragma once

#include "engine/base/Color3B.h"

namespace engine {

// How a picture that is not shipped is drawn: its outline and its colour. The default is a white box,
// which the renderer shades by the node's colour.
struct PlaceholderHint {
  enum class Shape { BOX, EGG, PANEL, CIRCLE, BAR, EMPTY };

  Shape shape = Shape::BOX;
  Color3B colour;

  bool operator==(const PlaceholderHint& o) const { return shape == o.shape && colour == o.colour; }
};

}  // namespace engine
