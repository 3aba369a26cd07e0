/*
 * Walks a StepDialog through its pages and checks what it reports. start() adds one to the scene,
 * a later frame brings up the first page, and answer() presses a button on it; the two callbacks
 * write "all" and "end" into calls, so both their number and their order can be compared. Pages
 * are GenericDialogs that can outlive the StepDialog on screen, which is why some tests retain one
 * before it goes.
 */
#include "game/ui/StepDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "tests/ui/DialogFixture.h"

namespace {

class StepDialogTest : public DialogFixture {
 protected:
  StepDialog* start(const std::vector<DialogData>& rows) {
    StepDialog* steps = StepDialog::create(
        rows, [this] { calls.push_back("end"); }, [this] { calls.push_back("all"); });
    scene->addChild(steps);
    return steps;
  }
  // Answers the page on screen once it has popped in.
  void answer(const char* button) {
    // The wait lets the pop-in finish before the tap. A failed assertion here leaves only this
    // helper, so the calling test carries on.
    stepSeconds(0.25f);
    ASSERT_TRUE(tap(std::string("buttons/") + button));
  }
  std::vector<std::string> calls;
};

TEST_F(StepDialogTest, AnEmptyListEndsAtTheFirstUpdateWithoutConfirmingAnything) {
  StepDialog* steps = start({});
  // The dialog takes itself off the scene, so the test holds a reference to read its parent
  // afterwards.
  steps->retain();
  step();
  EXPECT_EQ(calls, std::vector<std::string>{"end"});
  EXPECT_EQ(steps->getParent(), nullptr);
  // Further frames must not report the end a second time.
  step(3);
  EXPECT_EQ(calls.size(), 1u);
  steps->release();
}

TEST_F(StepDialogTest, YesOnEveryPageConfirmsAllThenEndsAndTheLastPageUsesItsOwnDecisionSound) {
  StepDialog* steps = start({DialogContent::kPotTutorialBorn, DialogContent::kPotTutorialProfile});
  steps->setDecisionEndSe(static_cast<SeType>(12));
  step();
  GenericDialog* first = steps->getPage();
  ASSERT_NE(first, nullptr);
  // Held because its parent is checked after the page has left the scene.
  first->retain();
  EXPECT_EQ(first->getMessage(), DialogContent::kPotTutorialBorn.message);
  screenshot("dialog_step_page_1");
  answer("yes");
  step();
  ASSERT_NE(steps->getPage(), nullptr);
  EXPECT_EQ(first->getParent(), nullptr) << "a page before the last goes at once";
  EXPECT_EQ(steps->getPage()->getMessage(), DialogContent::kPotTutorialProfile.message);
  EXPECT_TRUE(calls.empty());
  answer("yes");
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"all", "end"}));
  first->release();
  // The first Yes plays the usual decision sound and the last one plays 12, the sound set above.
  // Each page also plays its own opening sound.
  EXPECT_EQ(takeEffects(), (std::vector<int>{kSeWindowOpen, kSeDecide, kSeWindowOpen, 12}));
}

TEST_F(StepDialogTest, NoOnPageTwoOfThreeEndsWithoutConfirmingAndPageThreeNeverShows) {
  StepDialog* steps =
      start({DialogContent::kThrowRawEgg, DialogContent::kFoodCorn, DialogContent::kFoodRice});
  step();
  answer("yes");
  step();
  GenericDialog* second = steps->getPage();
  ASSERT_NE(second, nullptr);
  // Held through the closing animation, so that its parent can still be read once the page has
  // gone.
  second->retain();
  answer("no");
  step();
  EXPECT_EQ(calls, std::vector<std::string>{"end"});
  EXPECT_TRUE(second->isClosing());
  EXPECT_NE(second->getParent(), nullptr) << "the last page shrinks away";
  stepSeconds(0.25f);
  EXPECT_EQ(second->getParent(), nullptr);
  second->release();
  // Two openings for three rows: the third page was never made.
  EXPECT_EQ(count(takeEffects(), kSeWindowOpen), 2);
}

TEST_F(StepDialogTest, PageSettingsApplyToTheirPageOnly) {
  const DialogData page{0, "札束%dを獲得", nullptr};
  StepDialog* steps = start({page, page});
  // Page indexes start at 0. The first page gets the number 40 in place of %d, while the second
  // keeps the raw text, which shows that the setting did not carry over.
  steps->setReplaceMessage(0, 40);
  steps->setShowSe(1, static_cast<SeType>(12));
  steps->setColor(1, engine::Color3B(255, 0, 0));
  step();
  EXPECT_EQ(steps->getPage()->getMessage(), "札束40を獲得");
  answer("yes");
  step();
  EXPECT_EQ(steps->getPage()->getMessage(), "札束%dを獲得");
  EXPECT_EQ(takeEffects(), (std::vector<int>{kSeWindowOpen, kSeDecide, 12}));
}

TEST_F(StepDialogTest, APageLeftOnScreenAfterTheStepsAreGoneAnswersNobody) {
  StepDialog* steps = start({DialogContent::kEnjoy, DialogContent::kEnjoy});
  step();
  steps->removeFromParentAndCleanup(true);
  step();
  // The page is still on the scene and its button still responds, but neither callback may run now
  // that the StepDialog is gone.
  answer("yes");
  step(3);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
