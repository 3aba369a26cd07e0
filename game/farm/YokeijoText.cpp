/*
 * Builds rich text inside a fixed-width holder node and turns a remaining time in seconds into
 * separate hour and minute strings.
 */
#include "game/farm/YokeijoText.h"

#include <cstdio>

#include "engine/node/Node.h"
#include "game/ui/RichTextUtils.h"

const engine::Color3B YokeijoText::kColor(68, 68, 68);

engine::Node* YokeijoText::addComment(engine::Node* parent, const engine::Vec2& position,
                                      const std::string& text, int fontSize, int lineSpacing) {
  engine::Node* holder = engine::Node::create();
  const float line = static_cast<float>(lineSpacing);
  holder->setContentSize(engine::Size(kWidth, line));
  holder->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  // Lowers the holder by half a line: y 100 with spacing 30 puts its bottom at 85, and the text,
  // centred 15 higher, lands on 100 again.
  holder->setPosition(position.x, position.y - line / 2);
  RichTextUtils::addRichText(holder, engine::Vec2(kWidth / 2, line / 2), text, "HiraKakuProN-W6", fontSize,
                             lineSpacing, kColor);
  parent->addChild(holder);
  return holder;
}

std::string YokeijoText::hours(time64 rest) {
  return std::to_string(rest / 3600);
}

// 3725 seconds is 62 whole minutes, and 62 % 60 gives "02".
std::string YokeijoText::minutes(time64 rest) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>((rest / 60) % 60));
  return text;
}
