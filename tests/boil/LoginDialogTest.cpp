/*
 * Drives the login roulette frame by frame through spinning, stopping, paying, cancelling and the
 * offline path. The fixture replaces the clock and tests fix the random draw, so the day picks a
 * known wheel and the draw a known slot. Order matters: the draw is set before show(), the opening
 * animation is stepped through before a tap, and takeEffects() empties the sound log so that the
 * next check sees only newer sounds.
 */
#include "game/boil/LoginDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/boil/LoginBonus.h"
#include "game/data/SaveData.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"
#include "tests/ui/DialogFixture.h"

namespace {

constexpr SeType kSeSpin = static_cast<SeType>(26);
constexpr SeType kSeWon = static_cast<SeType>(27);
constexpr SeType kSePrize = static_cast<SeType>(39);
constexpr SeType kSeGet = static_cast<SeType>(12);
// Midnight in Japan on 2027-01-15.
constexpr time64 kJapanMidnight = 1799938800;

// A uniform draw of r from the lrand48 seam.
long drawOf(float r) {
  // r must stay below 1, because lrand48 yields values from 0 up to 2^31 - 1. For example, 0.5
  // becomes 1073741824.
  return static_cast<long>(r * 2147483648.0);
}

// Looks at direct children only and returns the first of type T, or null if there is none. The
// tests use it to find dialogs the roulette has added to the scene.
template <typename T>
T* findChild(engine::Node* root) {
  for (engine::Node* child : root->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// Every label text below a node, in tree order.
void collectLabels(engine::Node* node, std::vector<std::string>& out) {
  // The node itself goes in before its children, so a parent's text precedes that of its
  // descendants. The prize test compares the whole list and depends on this order.
  if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label->getString());
  for (engine::Node* child : node->getChildren()) collectLabels(child, out);
}

class LoginDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    now = kJapanMidnight + 12 * 3600;
    // The source reads the member at each call, so a test moves the clock by assigning now;
    // stepping frames leaves it where it is.
    Clock::setSourceForTest([this] { return now; });
    dialog = LoginDialog::create();
    ASSERT_NE(dialog, nullptr);
    dialog->setCallback([this] { ++callbacks; });
    // Discards sounds logged during creation, so a test starts with an empty log.
    takeEffects();
  }
  void TearDown() override {
    Random::setLrand48ForTest(nullptr);
    Random::setArc4randomForTest(nullptr);
    DialogFixture::TearDown();
  }
  void drawWith(float r) {
    Random::setLrand48ForTest([r] { return drawOf(r); });
  }
  // A missing node counts as not shown, as does a visible node in a hidden dialog.
  bool shown(const char* name) const {
    engine::Node* node = dialog->getLayout()->getChildByName(name);
    return node && node->isVisible() && dialog->isVisible();
  }
  engine::ui::Widget* widget(const char* name) const {
    return dynamic_cast<engine::ui::Widget*>(dialog->getLayout()->getChildByName(name));
  }
  std::string balloonText() const {
    // The fallback makes a missing label fail the comparison instead of dereferencing null.
    auto* text = dynamic_cast<engine::ui::Text*>(widget("Label_31"));
    return text ? text->getString() : "?";
  }
  // Steps until the dialog reaches `state`, at most `frames` frames; false when it does not.
  bool stepUntil(LoginDialog::ESpinState state, int frames) {
    for (int i = 0; i < frames && dialog->getSpinState() != state; ++i) step();
    return dialog->getSpinState() == state;
  }

  time64 now = 0;
  LoginDialog* dialog = nullptr;
  int callbacks = 0;
};

// Follows one spin from opening to closing. The prize enters the save only when it is displayed,
// after the wheel has come to rest, and the callback runs later still, along with the result
// dialog. Both counts are checked again at the end to show that neither happens twice.
TEST_F(LoginDialogTest, OnlineSpinStopsOnTheDrawnSlotAndPaysItOnce) {
  SaveData* save = SaveData::getInstance();
  save->setFirstLoginDate(now - 3600);  // wheel 0 today
  drawWith(0.5f);                       // 0.18 + 0.22 + 0.16: the third slot
  const int salts = save->getSaltNum(EItem_Sio_NotRot);
  dialog->show(true);
  stepSeconds(LoginDialog::kPopDuration);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen});
  EXPECT_EQ(dialog->getSpinState(), LoginDialog::ESpin_Wait);
  EXPECT_EQ(dialog->getRoulette(), ERoulette_0);
  EXPECT_STREQ(dialog->getDrawnSlot().name, "くさらずの塩（並）");
  // The first slot's target is 355, as the next test shows; the third lies two slots of 45 degrees
  // back, 355 - 90 = 265.
  EXPECT_FLOAT_EQ(dialog->getTargetAngle(), 265.0f);
  EXPECT_EQ(balloonText(), "日替わりプレゼントの\n時間だよ〜");
  EXPECT_TRUE(shown("login_btn_00"));
  EXPECT_FALSE(shown("login_btn_01"));
  EXPECT_FALSE(shown("login_btn_02"));
  screenshot("boil_login_dialog");

  ASSERT_TRUE(tap("login_btn_00", dialog->getLayout()));
  step();
  EXPECT_EQ(dialog->getSpinState(), LoginDialog::ESpin_Spinning);
  EXPECT_FALSE(shown("login_btn_00"));
  EXPECT_FALSE(shown("cancel_on"));
  EXPECT_TRUE(shown("login_btn_01"));
  EXPECT_EQ(balloonText(), "何がでるかな？");
  const std::vector<int> started = takeEffects();
  EXPECT_EQ(count(started, kSeDecide), 1);
  EXPECT_EQ(count(started, kSeSpin), 1);
  engine::ui::Widget* wheel = dialog->getWheel(ERoulette_0);
  step(5);
  EXPECT_GT(wheel->getRotation(), 0.0f) << "the wheel turns while it spins";
  screenshot("boil_login_dialog_spinning");

  ASSERT_TRUE(tap("login_btn_01", dialog->getLayout()));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  ASSERT_TRUE(stepUntil(LoginDialog::ESpin_Idle, 60));
  EXPECT_FALSE(widget("login_btn_01")->isEnabled()) << "stop cannot be pressed twice";
  // The wheel rests a random few degrees beyond the target, so the check allows 265 up to, but not
  // including, 305.
  EXPECT_GE(wheel->getRotation(), 265.0f);
  EXPECT_LT(wheel->getRotation(), 305.0f);
  EXPECT_TRUE(dialog->getLayout()->getChildByName("shake_roulette")->getChildByName("login_ya")->isVisible());
  EXPECT_EQ(balloonText(), "いぇ〜い！");
  EXPECT_EQ(count(takeEffects(), kSeWon), 1);
  EXPECT_EQ(save->getSaltNum(EItem_Sio_NotRot), salts) << "nothing paid before the prize shows";

  stepSeconds(0.5f);
  EXPECT_EQ(count(takeEffects(), kSePrize), 1);
  EXPECT_TRUE(shown("login_get_prize_02"));
  EXPECT_TRUE(shown("login_get_effect"));
  EXPECT_EQ(save->getSaltNum(EItem_Sio_NotRot), salts + 1);
  EXPECT_TRUE(save->getLoginBonus());
  EXPECT_EQ(save->getCumulativeTotalLoginDates(), 1);
  EXPECT_EQ(callbacks, 0);
  stepSeconds(1.0f);
  screenshot("boil_login_dialog_prize");

  stepSeconds(1.0f);
  EXPECT_EQ(count(takeEffects(), kSeGet), 1);
  EXPECT_EQ(callbacks, 1);
  auto* result = findChild<GenericEmphasisDialog>(scene);
  ASSERT_NE(result, nullptr);
  std::vector<std::string> lines;
  collectLabels(result, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"くさらずの塩（並）", "をゲットしたよ！"}));
  stepSeconds(LoginDialog::kPopDuration);
  screenshot("boil_login_dialog_result");
  result->onClickYes();
  EXPECT_FALSE(shown("login_btn_01"));
  EXPECT_TRUE(shown("login_btn_02"));
  stepSeconds(LoginDialog::kPopDuration);
  takeEffects();
  ASSERT_TRUE(tap("login_btn_02", dialog->getLayout()));
  stepSeconds(LoginDialog::kPopDuration);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  EXPECT_EQ(save->getSaltNum(EItem_Sio_NotRot), salts + 1) << "paid once";
  EXPECT_EQ(callbacks, 1);
}

// Stop is pressed after a few frames, far below 355, so the wheel has to travel on. The loop
// checks the angle before each step, and the step that leaves the stopping states sets the final
// angle: target 355 plus the fixed random 7 gives 362.
TEST_F(LoginDialogTest, StopFarBelowTheTargetKeepsSpinningUntilTheNextStepWouldPassIt) {
  SaveData::getInstance()->setFirstLoginDate(now);
  drawWith(0.01f);  // the first slot: target 355
  Random::setArc4randomForTest([] { return 7u; });
  dialog->show(true);
  stepSeconds(LoginDialog::kPopDuration);
  ASSERT_TRUE(tap("login_btn_00", dialog->getLayout()));
  step(2);
  ASSERT_TRUE(tap("login_btn_01", dialog->getLayout()));
  engine::ui::Widget* wheel = dialog->getWheel(ERoulette_0);
  int frames = 0;
  while (dialog->getSpinState() == LoginDialog::ESpin_Stopping ||
         dialog->getSpinState() == LoginDialog::ESpin_StopPressed) {
    ASSERT_LE(wheel->getRotation(), 355.0f) << "never past the target while stopping";
    step();
    // Bounds the loop, so a wheel that never settles fails the test instead of hanging it.
    ASSERT_LT(++frames, 40);
  }
  EXPECT_GT(frames, 10) << "it went on spinning after stop";
  EXPECT_FLOAT_EQ(wheel->getRotation(), 362.0f);
}

// Offline, the dialog goes idle at once with its start button disabled. Confirming the notice
// closes it without running the callback, whereas cancelling does run it.
TEST_F(LoginDialogTest, OfflineShowsTheBareWheelThenTheNoticeAndGrantsNothing) {
  SaveData* save = SaveData::getInstance();
  const int coins = save->getCoin();
  dialog->show(false);
  step();
  EXPECT_EQ(dialog->getSpinState(), LoginDialog::ESpin_Idle);
  EXPECT_FALSE(shown("login_nazo_fukidasi"));
  EXPECT_FALSE(shown("Label_31"));
  EXPECT_FALSE(widget("login_btn_00")->isEnabled());
  // Equality checks both directions: the named piece must be visible and the others hidden.
  for (engine::Node* piece : dialog->getWheel(dialog->getRoulette())->getChildren()) {
    EXPECT_EQ(piece->isVisible(), piece->getName() == "login_roulette_ita_00") << piece->getName();
  }
  stepSeconds(0.5f);
  auto* notice = findChild<GenericDialog>(scene);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getMessage(), DialogContent::kRouletteNeedsNetwork.message);
  stepSeconds(LoginDialog::kPopDuration);
  screenshot("boil_login_dialog_offline");
  notice->onClickYes();
  stepSeconds(LoginDialog::kPopDuration);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(save->getCoin(), coins);
  EXPECT_EQ(save->getCumulativeTotalLoginDates(), 0);
}

TEST_F(LoginDialogTest, CancelRunsTheCallbackAndDropsTheNoticeStillToCome) {
  dialog->show(false);
  stepSeconds(LoginDialog::kPopDuration);
  takeEffects();
  ASSERT_TRUE(tap("cancel_on", dialog->getLayout()));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  // One second outlasts the half second after which the offline test finds the notice, so its
  // absence means the pending notice was dropped.
  stepSeconds(1.0f);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(findChild<GenericDialog>(scene), nullptr) << "no notice over a closed roulette";

  dialog->show(true);  // the same dialog opens again, ready to spin
  step();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->getSpinState(), LoginDialog::ESpin_Wait);
  EXPECT_TRUE(widget("login_btn_00")->isEnabled());
}

// Days are counted by Japanese calendar date, not by elapsed time. With a first login at 23:59,
// one minute later is already the next day and shows wheel 1; another 86400 seconds bring wheel 2.
TEST_F(LoginDialogTest, OnlyTheWheelOfTheJapanDayIsShown) {
  SaveData::getInstance()->setFirstLoginDate(kJapanMidnight - 60);  // 23:59 in Japan
  for (ERoulette wheel : {ERoulette_1, ERoulette_2}) {
    now = kJapanMidnight + (wheel - ERoulette_1) * 86400;
    dialog->show(true);
    ASSERT_EQ(dialog->getRoulette(), wheel);
    for (int r = 0; r < ERoulette_Max; ++r) {
      EXPECT_EQ(dialog->getWheel(static_cast<ERoulette>(r))->isVisible(), r == wheel) << wheel;
    }
  }
}

}  // namespace
