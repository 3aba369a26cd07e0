/*
 * Shows a window with a red text block above a black one, with buttons chosen by the row's type.
 * Creation builds only the window and buttons; the first show() turns the text into labels, and
 * the y of the last red line decides where the black block goes. Yes and no both pass through
 * answerOnce and differ only in sound and in the answer given to the callback.
 */
#include "game/ui/GenericEmphasisDialog.h"

#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogButtons.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/RichTextUtils.h"

namespace {
const char* const kFont = "HiraKakuProN-W6";
constexpr int kFontSize = 28;
}  // namespace

GenericEmphasisDialog* GenericEmphasisDialog::create(const EmphasisData& row) {
  return engine::createWith(new GenericEmphasisDialog(row),
                            [](GenericEmphasisDialog* d) { return d->init(); });
}

bool GenericEmphasisDialog::init() {
  if (!DialogBase::init()) return false;
  DialogButtons::addWindow(this);
  DialogButtons::add(
      this, mRow.type, [this] { onClickYes(); }, [this] { onClickNo(); });
  return true;
}

float GenericEmphasisDialog::addLines(const std::string& text, float centreY, const engine::Color3B& color) {
  std::vector<std::string> lines;
  RichTextUtils::split(lines, text, '\n');
  const float x = engine::Director::getInstance()->getVisibleSize().width / 2;
  // The index of the block's middle, which lands on centreY: three lines give 1 and offsets +40,
  // 0, -40; two lines give 0.5 and +20, -20.
  const float middle = (static_cast<float>(lines.size()) - 1) / 2;
  float y = centreY;
  for (size_t i = 0; i < lines.size(); ++i) {
    y = centreY - (static_cast<float>(i) - middle) * GenericDialog::kLineSpacing;
    engine::Label* label =
        engine::Label::createWithSystemFont(lines[i], kFont, kFontSize, engine::Size(),
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setColor(color);
    label->setPosition(engine::Vec2(x, y));
    addChild(label, 0);
  }
  return y;
}

void GenericEmphasisDialog::show() {
  if (getParent() && !isClosing()) return;
  // A later show() must not add a second set of labels over the first.
  if (!mLaidOut) {
    mLaidOut = true;
    const float centre = engine::Director::getInstance()->getVisibleSize().height / 2;
    const float lastRed = addLines(mRow.red, centre + kRedAboveCentre, engine::Color3B(255, 0, 0));
    // The 80 runs to the black block's centre, so three black lines begin just 40 below the last
    // red one.
    addLines(mRow.black, lastRed - kBlackBelowRed, engine::Color3B(0, 0, 0));
  }
  DialogBase::show();
}

void GenericEmphasisDialog::onClickYes() {
  answerOnce(kSeDecide, [this] {
    if (mCallback) mCallback(EmphasisDialogButton_Yes);
  });
}

void GenericEmphasisDialog::onClickNo() {
  answerOnce(kSeCancel, [this] {
    if (mCallback) mCallback(EmphasisDialogButton_No);
  });
}
