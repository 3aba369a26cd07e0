/*
 * Turns tagged text into rich-text widgets. addRichText splits it at line breaks and passes each
 * piece to addRichElements, which cuts it into runs with the help of checkTagColor. The colour is
 * local to that call, so each line starts again in the default colour.
 */
#include "game/ui/RichTextUtils.h"

#include "engine/node/Node.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"

using engine::Color3B;
using engine::ui::RichElementText;
using engine::ui::RichText;

namespace {

struct TagColor {
  const char* name;
  const Color3B* color;  // null: the caller's default
};

// Holds addresses, and the colours are read only at lookup, so the set-up order of static objects
// does not matter.
const TagColor kTagColors[] = {
    {"white", &Color3B::WHITE}, {"yellow", &Color3B::YELLOW}, {"blue", &Color3B::BLUE},
    {"green", &Color3B::GREEN}, {"red", &Color3B::RED},       {"magenta", &Color3B::MAGENTA},
    {"black", &Color3B::BLACK}, {"orange", &Color3B::ORANGE}, {"gray", &Color3B::GRAY},
    {"default", nullptr},
};

}  // namespace

void RichTextUtils::split(std::vector<std::string>& out, const std::string& text, char separator) {
  size_t begin = 0;
  // Neighbouring separators give an empty piece: "a,,b" split at "," gives "a", "" and "b".
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, begin)) {
    out.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
  out.push_back(text.substr(begin));
}

bool RichTextUtils::checkTagColor(const std::string& name, Color3B& color, const Color3B& defaultColor) {
  for (const TagColor& tag : kTagColors) {
    if (name != tag.name) continue;
    color = tag.color ? *tag.color : defaultColor;
    return true;
  }
  return false;
}

void RichTextUtils::addRichElements(RichText* richText, const std::string& text, const std::string& fontName,
                                    int fontSize, const Color3B& defaultColor) {
  if (!richText) return;
  Color3B color = defaultColor;
  int tag = 0;
  auto push = [&](const std::string& run) {
    richText->pushBackElement(RichElementText::create(tag++, color, 255, run, fontName, fontSize));
  };
  size_t p = 0;
  for (;;) {
    const size_t open = text.find('<', p);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('>', open + 1);
    Color3B next = color;
    // The missing bracket is tested first, so the tag name is cut out only when both positions are
    // valid.
    if (close == std::string::npos ||
        !checkTagColor(text.substr(open + 1, close - open - 1), next, defaultColor)) {
      push(text.substr(p));
      return;
    }
    // For "ab<red>cd", open is 2 and close is 6: "ab" is pushed in the old colour, then the walk
    // resumes at 7 in red. A tag at the very start pushes an empty run.
    push(text.substr(p, open - p));
    color = next;
    p = close + 1;
  }
}

std::vector<RichText*> RichTextUtils::addRichText(engine::Node* node, const engine::Vec2& position,
                                                  const std::string& text, const std::string& fontName,
                                                  int fontSize, int lineSpacing,
                                                  const Color3B& defaultColor) {
  std::vector<RichText*> lines;
  if (!node) return lines;
  std::vector<std::string> pieces;
  split(pieces, text, '\n');
  const engine::Size& size = node->getContentSize();
  for (size_t i = 0; i < pieces.size(); ++i) {
    RichText* line = RichText::create();
    if (!line) continue;
    line->ignoreContentAdaptWithSize(false);
    line->setContentSize(size);
    line->setTouchEnabled(false);
    line->ignoreAnchorPointForPosition(true);
    line->setAnchorPoint(engine::Vec2(0, 1));
    addRichElements(line, pieces[i], fontName, fontSize, defaultColor);
    // With a 200 x 100 node, position (100, 50) and spacing 30, the first line lands at (0, 0) and
    // the second at (0, -30). The cast keeps a negative spacing from wrapping in unsigned
    // arithmetic.
    line->setPosition(engine::Vec2(position.x - size.width / 2,
                                   position.y - size.height / 2 - static_cast<float>(i) * lineSpacing));
    node->addChild(line);
    lines.push_back(line);
  }
  return lines;
}
