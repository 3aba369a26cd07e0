#pragma once

#include <string>
#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class Label;
}

// Multi-line system-font text with one label per line, aligned left (0), centred (1) or right (2) on the
// widest line. The lines hang below the layer's origin, `lineSpacing` apart.
class LabelEx : public engine::Layer {
 public:
  enum Alignment { kLeft = 0, kCenter = 1, kRight = 2 };

  // Autoreleased; null when initialisation fails.
  static LabelEx* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       float lineSpacing, int alignment);
  ~LabelEx() override;

  // Rebuilds the lines from `text` split at "\n"; the content size becomes (widest line, sum of heights).
  void setString(const std::string& text);
  const std::string& getString() const { return mText; }
  // Applied to every line when it differs from the current colour.
  void setColor(const engine::Color3B& color) override;
  // The first line's colour, or white without lines.
  const engine::Color3B& getColor() const override;
  const std::vector<engine::Label*>& getLines() const { return mLines; }

 protected:
  LabelEx() = default;
  bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                          float lineSpacing, int alignment);

 private:
  void clearLines();

  std::string mText;
  std::string mFontName;
  float mFontSize = 0;
  float mLineSpacing = 0;
  int mAlignment = kLeft;
  engine::Color3B mTextColor = engine::Color3B::WHITE;
  std::vector<engine::Label*> mLines;
};
