/*
 * Shows a message of coloured lines with buttons taken from a table row. Creation copies the
 * message and builds window, buttons and extra content; show() then splits the text into lines, so
 * replaceMessage has to come before it to be visible. A button click plays its sound and reports
 * the answer through the callback, if one is set.
 */
#include "game/ui/GenericDialog.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/ui/RichText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogButtons.h"
#include "game/ui/DialogData.h"
#include "game/ui/RichTextUtils.h"

namespace {
const char* const kFont = "HiraKakuProN-W6";
constexpr int kFontSize = 28;
constexpr float kLineWidth = 616, kLineHeight = 400;
}  // namespace

GenericDialog::GenericDialog(const DialogData& row) : mRow(&row), mMessage(row.message ? row.message : "") {}

GenericDialog* GenericDialog::create(const DialogData& row) {
  return engine::createWith(new GenericDialog(row), [](GenericDialog* d) { return d->init(); });
}

bool GenericDialog::init() {
  if (!DialogBase::init()) return false;
  DialogButtons::addWindow(this);
  DialogButtons::add(
      this, mRow->type, [this] { onClickYes(); }, [this] { onClickNo(); });
  if (mRow->builder) mRow->builder(this);
  // The row is needed only up to here, as the constructor already copied its message.
  mRow = nullptr;
  return true;
}

void GenericDialog::replaceMessage(const std::string& pattern, const std::string& replacement) {
  if (pattern.empty()) return;
  // The search resumes after the inserted text, so a replacement that contains the pattern cannot
  // loop forever.
  for (size_t at = mMessage.find(pattern); at != std::string::npos;
       at = mMessage.find(pattern, at + replacement.size())) {
    mMessage.replace(at, pattern.size(), replacement);
  }
}

void GenericDialog::show() {
  // A dialog already on screen is left alone, but one that is closing may be shown again.
  if (getParent() && !isClosing()) return;
  AudioManager::getInstance()->playSe(mShowSe);
  // Lines of an earlier show would otherwise remain beneath the new ones.
  for (engine::ui::RichText* line : mLines) line->removeFromParentAndCleanup(true);
  mLines.clear();
  std::vector<std::string> texts;
  RichTextUtils::split(texts, mMessage, '\n');
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // Centres the block: three lines give 1, so they sit one spacing above, at, and one below the
  // middle; two lines give 0.5.
  const float middle = (static_cast<float>(texts.size()) - 1) / 2;
  for (size_t i = 0; i < texts.size(); ++i) {
    engine::ui::RichText* line = engine::ui::RichText::create();
    line->setContentSize(engine::Size(kLineWidth, kLineHeight));
    line->ignoreContentAdaptWithSize(true);
    line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    RichTextUtils::addRichElements(line, texts[i], kFont, kFontSize, mColor);
    line->setPosition(engine::Vec2(window.width / 2, window.height / 2 + kLinesAboveCentre -
                                                         (static_cast<float>(i) - middle) * kLineSpacing));
    addChild(line, 0);
    mLines.push_back(line);
  }
  DialogBase::show();
}

void GenericDialog::onClickYes() {
  answerOnce(mDecisionSe, [this] {
    if (mCallback) mCallback(DialogButton_Yes);
  });
}

void GenericDialog::onClickNo() {
  answerOnce(kSeCancel, [this] {
    if (mCallback) mCallback(DialogButton_No);
  });
}
