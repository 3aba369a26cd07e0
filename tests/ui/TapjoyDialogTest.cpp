/*
 * Covers the ways out of a TapjoyDialog: starting without a network, cancelling, and the offer
 * wall closing. open() shows a dialog whose two callbacks write "end" or "cancel" into calls, and
 * the tests check which of them ran and how often. The wall itself is not opened; its answers are
 * imitated by calling tapjoyFinished() on the dialog and the static functions of TapjoyIF.
 */
#include "game/ui/TapjoyDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "tests/ui/DialogFixture.h"

namespace {

class TapjoyDialogTest : public DialogFixture {
 protected:
  void TearDown() override {
    // The callback is held statically and would otherwise carry over into the next test.
    PlatformIF::TapjoyIF::clearCallback();
    DialogFixture::TearDown();
  }
  TapjoyDialog* open() {
    TapjoyDialog* dialog = TapjoyDialog::create();
    EXPECT_NE(dialog, nullptr);
    dialog->setCallback([this] { calls.push_back("end"); });
    dialog->setCancelCallback([this] { calls.push_back("cancel"); });
    dialog->show(0.3f);
    stepSeconds(0.3f);
    return dialog;
  }
  // The first GenericDialog on the running scene, or null.
  GenericDialog* notice() const {
    // Checks the scene's direct children only, by type, since the notice is added beside the
    // dialog and not inside it.
    for (engine::Node* node : scene->getChildren())
      if (auto* dialog = dynamic_cast<GenericDialog*>(node)) return dialog;
    return nullptr;
  }
  std::vector<std::string> calls;
};

TEST_F(TapjoyDialogTest, OfflineStartShowsTheNetworkNoticeAndTakesTheCancelPath) {
  TapjoyDialog* dialog = open();
  screenshot("dialog_free_bills");
  // Throws away the sounds of opening, so the count at the end covers the tap alone.
  takeEffects();
  ASSERT_TRUE(tap("freebill_00/button_00", dialog->getLayout()));
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"}) << "no wall opened, so no end of an offer";
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kNoNetwork.message);
  EXPECT_FALSE(dialog->isVisible()) << "closed at once behind the notice";
  EXPECT_EQ(count(takeEffects(), kSeDecide), 1);
}

TEST_F(TapjoyDialogTest, CancelAnswersOnceAndEmptyCallbacksAreHarmless) {
  TapjoyDialog* dialog = open();
  ASSERT_TRUE(tap("freebill_00/cancel", dialog->getLayout()));
  // A second cancel while the dialog is still closing must not answer again.
  dialog->onClickCancel();
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  stepSeconds(0.25f);
  EXPECT_FALSE(dialog->isVisible());

  // No callbacks are set on this one. Cancel, start and the wall's end must each cope with that,
  // and reaching the last line is the whole check.
  TapjoyDialog* bare = TapjoyDialog::create();
  bare->show(0.3f);
  stepSeconds(0.3f);
  bare->onClickCancel();
  bare->show(0.3f);
  stepSeconds(0.3f);
  bare->onClickStart();
  bare->tapjoyFinished();
  SUCCEED();
}

TEST_F(TapjoyDialogTest, TheWallClosingAsksForPointsThenEnds) {
  TapjoyDialog* dialog = open();
  // Called directly, as if the wall had just closed.
  dialog->tapjoyFinished();
  EXPECT_EQ(calls, std::vector<std::string>{"end"});
}

// The offer wall's points answer may arrive after the screen that made the dialog has gone.
TEST_F(TapjoyDialogTest, ALatePointsAnswerAfterTheDialogHasGoneReachesNothing) {
  TapjoyDialog* dialog = open();
  dialog->tapjoyFinished();  // the points request now holds the dialog
  dialog->removeFromParentAndCleanup(true);
  step(2);
  // Both late answers arrive through the static interface. The dialog pointer is not used after
  // the removal; the single "end" from before it is the evidence.
  PlatformIF::TapjoyIF::onTapjoyFinised(5);
  PlatformIF::TapjoyIF::tapjoyFinised();
  EXPECT_EQ(calls, std::vector<std::string>{"end"});
}

}  // namespace
