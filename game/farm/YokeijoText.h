#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/math/Vec2.h"
#include "game/util/Clock.h"

namespace engine {
class Node;
}

// The farm windows' descriptive texts.
class YokeijoText {
 public:
  static constexpr float kWidth = 400;

  // Rich text (colour tags, "\n" lines `lineSpacing` apart) in "HiraKakuProN-W6" of `fontSize`, its first
  // line starting at `position` (left edge, vertical middle of the line) in `parent`. Returns the holder.
  static engine::Node* addComment(engine::Node* parent, const engine::Vec2& position, const std::string& text,
                                  int fontSize, int lineSpacing);

  // Whole hours of a remaining time, and its minutes past the hour as two digits.
  static std::string hours(time64 rest);
  static std::string minutes(time64 rest);

  // The grey of the farm's descriptions.
  static const engine::Color3B kColor;
};
