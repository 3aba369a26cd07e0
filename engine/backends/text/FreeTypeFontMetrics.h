#pragma once

#include "engine/renderer/FontMetrics.h"

namespace engine {

// Label layout metrics from FreeTypeText, the same fonts the software renderer draws with.
class FreeTypeFontMetrics : public FontMetrics {
 public:
  float lineWidth(const std::string& fontName, float size, const std::string& utf8Line) const override;
  float lineHeight(const std::string& fontName, float size) const override;
};

}  // namespace engine
