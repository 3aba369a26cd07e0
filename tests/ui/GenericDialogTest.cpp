/*
 * Drives the generic, emphasis and not-removing dialogs as a player would: create, show, let the
 * pop-in run, tap a button, let the closing run. Layout is checked through the nodes in the
 * content layer, behaviour through the answers the callback collects and the effects taken from
 * the fixture. takeEffects empties the log, so what it returns depends on where it was last
 * called. Several tests put a button behind a dialog and count its presses, to see who gets the
 * touch.
 */
#include "game/ui/GenericDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "game/ui/DialogButtons.h"
#include "game/ui/DialogContent.h"
#include "game/ui/DialogData.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/ui/NotRemoveDialog.h"
#include "tests/ui/DialogFixture.h"

namespace {

using engine::Color3B;

class GenericDialogTest : public DialogFixture {
 protected:
  // A shown dialog for the row, kept alive by the test until tear-down.
  GenericDialog* showRow(const DialogData& row) {
    GenericDialog* dialog = GenericDialog::create(row);
    dialog->setCallback([this](DialogButton button) { answers.push_back(button); });
    dialog->show();
    kept.push_back(dialog);
    // A closed dialog is removed from its parent, which could delete it. This reference lets the
    // test ask about it afterwards.
    dialog->retain();
    return dialog;
  }
  void TearDown() override {
    // Gives back the references from showRow while the engine is still up, before the fixture
    // takes it down.
    for (DialogBase* dialog : kept) dialog->release();
    DialogFixture::TearDown();
  }
  static std::vector<std::string> lineTexts(GenericDialog* dialog) {
    std::vector<std::string> texts;
    for (engine::ui::RichText* line : dialog->getLines()) {
      std::string text;
      // A line has one element for each stretch of colour, so joining them gives the text without
      // its tags.
      for (engine::ui::RichElementText* element : line->getElements()) text += element->getText();
      texts.push_back(text);
    }
    return texts;
  }
  static std::vector<float> lineYs(GenericDialog* dialog) {
    std::vector<float> ys;
    for (engine::ui::RichText* line : dialog->getLines()) ys.push_back(line->getPositionY());
    return ys;
  }
  static int buttonCount(DialogBase* dialog) {
    auto* menu = dialog->getContentLayer()->getChildByName(DialogButtons::kMenuName);
    // -1 means there is no menu at all, which is not the same as a menu without buttons.
    return menu ? static_cast<int>(menu->getChildren().size()) : -1;
  }

  std::vector<DialogButton> answers;
  std::vector<DialogBase*> kept;
};

struct LayoutCase {
  const char* message;
  std::vector<std::string> lines;
  std::vector<float> ys;
};

TEST_F(GenericDialogTest, MessageLinesAreCentred110AboveTheWindowCentreAnd40Apart) {
  // The middle of the block stays at 678, which is 568 + 110, and the first of n lines is at 678 +
  // 20 * (n - 1): three lines give 718, 678, 638. A trailing break makes an empty last line, an
  // empty message is still one line, and tags take no room.
  const std::vector<LayoutCase> cases = {
      {"ひとつ", {"ひとつ"}, {678}},
      {"一\n二", {"一", "二"}, {698, 658}},
      {"一\n二\n三", {"一", "二", "三"}, {718, 678, 638}},
      {"a\n", {"a", ""}, {698, 658}},
      {"", {""}, {678}},
      {"<red>札束%dを獲得しました！", {"札束%dを獲得しました！"}, {678}},
      {"<red>%s<default>を\n\n解雇しますか？", {"%sを", "", "解雇しますか？"}, {718, 678, 638}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.message);
    const DialogData row{0, c.message, nullptr};
    GenericDialog* dialog = showRow(row);
    EXPECT_EQ(lineTexts(dialog), c.lines);
    EXPECT_EQ(lineYs(dialog), c.ys);
    for (engine::ui::RichText* line : dialog->getLines()) EXPECT_FLOAT_EQ(line->getPositionX(), 320);
    // Closes without the animation, so the next case does not need to wait for this dialog.
    dialog->setIsCloseAction(false);
    dialog->close();
  }
}

TEST_F(GenericDialogTest, ColourTagsSwitchFromTheDialogsTextColour) {
  const DialogData row{0, "前<red>赤<default>後", nullptr};
  GenericDialog* dialog = GenericDialog::create(row);
  // Set before show; the text before the first tag and after <default> takes this colour, while
  // <red> stays pure red.
  dialog->setColor(Color3B(0, 0, 255));
  dialog->show();
  const auto& elements = dialog->getLines().at(0)->getElements();
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0]->getColor(), Color3B(0, 0, 255));
  EXPECT_EQ(elements[1]->getColor(), Color3B(255, 0, 0));
  EXPECT_EQ(elements[2]->getColor(), Color3B(0, 0, 255));
  EXPECT_EQ(elements[1]->getFontName(), "HiraKakuProN-W6");
  EXPECT_FLOAT_EQ(elements[1]->getFontSize(), 28);
  // Drops the sound of the first show, so that the check below sees only what the second one adds.
  takeEffects();
  dialog->show();
  EXPECT_EQ(dialog->getLines().size(), 1u) << "showing a shown dialog again does nothing";
  EXPECT_TRUE(takeEffects().empty());
}

TEST_F(GenericDialogTest, KindsGiveOneTwoOrNoButtons) {
  // Kind to number of buttons. Kinds other than 0 and 1 still have a menu, just an empty one: a
  // missing menu would count as -1.
  const std::vector<std::pair<int, int>> kinds = {{0, 1}, {1, 2}, {2, 0}, {-1, 0}};
  for (const auto& [kind, buttons] : kinds) {
    const DialogData row{kind, "?", nullptr};
    EXPECT_EQ(buttonCount(GenericDialog::create(row)), buttons) << "kind " << kind;
  }
  GenericDialog* one = showRow(DialogContent::kNoNetwork);
  // The pop-in scales the dialog, so the button's box is measured after it has ended.
  stepSeconds(0.25f);
  auto* yes = one->getContentLayer()->getChildByName(DialogButtons::kMenuName)->getChildByName("yes");
  EXPECT_FLOAT_EQ(yes->getBoundingBox().getMidX(), 320) << "a lone yes is centred";
}

TEST_F(GenericDialogTest, ADoubleTapOnYesAnswersOnceAndTheDialogGoesAwayAfterShrinking) {
  GenericDialog* dialog = showRow(DialogContent::kThrowRawEgg);
  stepSeconds(0.25f);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen});
  screenshot("dialog_generic_yes_no");
  ASSERT_TRUE(tap("buttons/yes"));
  EXPECT_TRUE(dialog->isClosing());
  // Uses the driver directly because this touch is expected to miss, and tap would turn that into
  // a test failure.
  driver().tapNode("buttons/yes");  // during the close animation
  EXPECT_EQ(answers, std::vector<DialogButton>{DialogButton_Yes});
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  // The answer and its sound come with the tap, but the dialog leaves its parent only when the
  // shrinking is over.
  EXPECT_NE(dialog->getParent(), nullptr) << "still shrinking";
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(GenericDialogTest, NoAnswersOneWithTheCancelSoundAndAnEmptyCallbackIsHarmless) {
  GenericDialog* dialog = showRow(DialogContent::kThrowRawEgg);
  // Sets the sound of yes alone: the no below still gives kSeCancel, and the yes of the second
  // dialog gives 12.
  dialog->setDecisionSe(static_cast<SeType>(12));  // yes only
  stepSeconds(0.25f);
  takeEffects();
  ASSERT_TRUE(tap("buttons/no"));
  EXPECT_EQ(answers, std::vector<DialogButton>{DialogButton_No});
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});

  // Has no callback, so its yes must sound and close without anyone to tell.
  GenericDialog* silent = GenericDialog::create(DialogContent::kThrowRawEgg);
  silent->setIsCloseAction(false);
  silent->setDecisionSe(static_cast<SeType>(12));
  silent->show();
  // These frames also finish the closing of the first dialog, so the path below finds the button
  // of this one.
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("buttons/yes"));
  EXPECT_EQ(takeEffects(), (std::vector<int>{kSeWindowOpen, 12}));
}

struct ReplaceCase {
  const char* message;
  const char* pattern;
  const char* replacement;
  const char* expected;
};

TEST_F(GenericDialogTest, ReplaceMessageReplacesEveryOccurrenceOnceAndNeverLoops) {
  // Inserted text is not searched again: with "a" to "aa", "aaa" becomes six letters and stops,
  // and "[%d]" keeps its inner "%d". An empty pattern changes nothing, although it would match
  // everywhere.
  const std::vector<ReplaceCase> cases = {
      {"<red>札束%dを獲得しました！", "%d", "25", "<red>札束25を獲得しました！"},
      {"%d と %d", "%d", "7", "7 と 7"},
      {"%d と %d", "%d", "[%d]", "[%d] と [%d]"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"%s を", "", "x", "%s を"},
      {"なし", "%d", "1", "なし"},
  };
  for (const ReplaceCase& c : cases) {
    const DialogData row{0, c.message, nullptr};
    GenericDialog* dialog = GenericDialog::create(row);
    dialog->replaceMessage(c.pattern, c.replacement);
    EXPECT_EQ(dialog->getMessage(), c.expected) << c.message << " / " << c.pattern;
  }
  // Rows are shared by all dialogs, so a replacement must work on the dialog's own copy.
  EXPECT_STREQ(DialogContent::kOfferWallBills.message, "<red>札束%dを獲得しました！")
      << "the table is untouched";
}

TEST_F(GenericDialogTest, WithTheDimOffTheSceneStaysUndimmedButTouchesAreStillSwallowed) {
  int behind = 0;
  auto* item = engine::MenuItemImage::create("yes_off.png", "yes_on.png", [&](engine::Ref*) { ++behind; });
  item->setName("behind");
  item->setPosition(engine::Vec2(0, -400));
  scene->addChild(engine::Menu::create(item));
  step();
  // Shows first that the button can be reached, so that a missed tap later is the dialog's doing.
  ASSERT_TRUE(tap("behind"));
  EXPECT_EQ(behind, 1);

  GenericDialog* dialog = GenericDialog::create(DialogContent::kTouchPrompt);
  dialog->setIsShowBgColor(false);
  dialog->show();
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getBgColorLayer()->getOpacity(), 0);
  // tapNode returns the reason when a touch does not reach its node, so a text that is not empty
  // means it was swallowed. An opacity of 0 hides the dim layer but does not open the way.
  EXPECT_NE(driver().tapNode("behind"), "");
  EXPECT_EQ(behind, 1);
}

// Adds only a factory to the dialog it derives from. create follows the engine's pattern: a failed
// init deletes the object and gives null, and a good one is autoreleased, so the parent's
// reference keeps it alive.
class HiddenNotRemoveDialog : public NotRemoveDialog {
 public:
  static HiddenNotRemoveDialog* create() {
    auto* dialog = new HiddenNotRemoveDialog();
    if (!dialog->init()) {
      delete dialog;
      return nullptr;
    }
    dialog->autorelease();
    return dialog;
  }
};

TEST_F(GenericDialogTest, AHiddenNotRemoveDialogLetsTouchesThroughAndAShownOneSwallowsThem) {
  int behind = 0;
  auto* item = engine::MenuItemImage::create("yes_off.png", "yes_on.png", [&](engine::Ref*) { ++behind; });
  item->setName("behind");
  scene->addChild(engine::Menu::create(item));
  HiddenNotRemoveDialog* dialog = HiddenNotRemoveDialog::create();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), scene) << "attached at creation";
  // Without the animation the dialog is hidden at once, and one step later the button behind gets
  // its touches again.
  dialog->setIsCloseAction(false);
  dialog->close();
  step();
  ASSERT_TRUE(tap("behind"));
  dialog->show(0.3f);
  // The earlier close made no sound, so the log holds just the opening.
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen});
  stepSeconds(0.3f);
  EXPECT_NE(driver().tapNode("behind"), "");
  EXPECT_EQ(behind, 1);
  // With the animation back on, the dialog is hidden only when the shrinking ends, hence the wait.
  dialog->setIsCloseAction(true);
  dialog->close();
  stepSeconds(0.25f);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->getParent(), scene) << "hidden, not removed";
  ASSERT_TRUE(tap("behind"));
  EXPECT_EQ(behind, 2);
}

TEST_F(GenericDialogTest, EmphasisBlocksSitRedAbove80AboveTheBlackAndAnEmptyRedStillPlacesIt) {
  struct Case {
    EmphasisData row;
    std::vector<float> ys;  // red lines, then black lines
  };
  // A single red line is at 708 and a single black one at 628, 80 below. Two red lines spread
  // around 708, to 728 and 688, while two black lines start at 628 and run down to 588.
  const std::vector<Case> cases = {
      {DialogContent::kEmphasisBomb20, {708, 628}},
      {{1, "一\n二", "三\n四"}, {728, 688, 628, 588}},
      {DialogContent::kEmphasisItemGot, {708, 628}},
  };
  for (const Case& c : cases) {
    GenericEmphasisDialog* dialog = GenericEmphasisDialog::create(c.row);
    dialog->show();
    std::vector<float> ys;
    // Takes the children at z order 0 and x 320 in the order they were added, so the red lines
    // come before the black.
    for (engine::Node* node : dialog->getContentLayer()->getChildren())
      if (node->getLocalZOrder() == 0 && node->getPositionX() == 320) ys.push_back(node->getPositionY());
    EXPECT_EQ(ys, c.ys) << c.row.red;
    dialog->setIsCloseAction(false);
    dialog->close();
  }
}

TEST_F(GenericDialogTest, AnEmphasisAnswerComesOnceAndAnEditedCopyIsTheDialogsOwn) {
  std::vector<EmphasisDialogButton> got;
  EmphasisData copy = DialogContent::kEmphasisBuyItem;
  copy.red = "すけすけ眼鏡";
  GenericEmphasisDialog* dialog = GenericEmphasisDialog::create(copy);
  dialog->setCallback([&](EmphasisDialogButton button) { got.push_back(button); });
  // Changed after creation, and the dialog still shows the old text, so it does not look back at
  // the row it was given.
  copy.red = "changed";
  dialog->show();
  stepSeconds(0.25f);
  std::vector<std::string> red;
  for (engine::Node* node : dialog->getContentLayer()->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(node);
    // Text colour is what tells the red block from the black one here.
    if (label && label->getColor() == Color3B(255, 0, 0)) red.push_back(label->getString());
  }
  EXPECT_EQ(red, std::vector<std::string>{"すけすけ眼鏡"});
  screenshot("dialog_emphasis");
  ASSERT_TRUE(tap("buttons/no"));
  // Comes while the dialog is closing from the no, so it must not add a second answer.
  driver().tapNode("buttons/yes");
  EXPECT_EQ(got, std::vector<EmphasisDialogButton>{EmphasisDialogButton_No});
}

}  // namespace
