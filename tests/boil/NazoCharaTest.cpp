/*
 * Checks how the navigator's placement is drawn, how it moves between states, when it takes
 * touches and which message it speaks. One fixed draw steers both the placement at creation and
 * the later rolls, so drawAlways() has to precede addNavigator(). The unused random messages are
 * static and shared by the navigators; speaking one removes it, so the fixture resets that state
 * before and after each test.
 */
#include "game/boil/NazoChara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/editor/Armature.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/util/Random.h"
#include "tests/ui/DialogFixture.h"

namespace {

constexpr int kSpeechFrames = 7 * 60 + 30;  // pop, 7 s shown, fade and return, with a margin

long drawOf(float r) {
  return static_cast<long>(r * 2147483648.0);
}

class NazoCharaTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    NazoChara::resetForTest();
    SaveData::getInstance()->setLoginBonus(true);  // no roulette line unless a test asks for one
  }
  void TearDown() override {
    // One test's source captures its local generator by reference, so it must not stay installed
    // after the test ends.
    Random::setLrand48ForTest(nullptr);
    Random::setArc4randomForTest(nullptr);
    NazoChara::resetForTest();
    DialogFixture::TearDown();
  }
  // Every uniform draw gives r.
  static void drawAlways(float r) {
    Random::setLrand48ForTest([r] { return drawOf(r); });
  }
  NazoChara* addNavigator() {
    NazoChara* navi = NazoChara::create(0);
    EXPECT_NE(navi, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed creation is
    // reported and null handed to the caller.
    if (!navi) return nullptr;
    scene->addChild(navi, 1500);
    navi->getArmature()->setName("navi");
    return navi;
  }
  bool stepUntil(NazoChara* navi, ECharaState state, int frames) {
    for (int i = 0; i < frames && navi->getState() != state; ++i) step();
    return navi->getState() == state;
  }
};

// Draws 1000 navigators from a fixed seed, so the random sequence is the same on each run. About
// 700 should fall to Side and 100 each to Hang, Mochi and Duck; the side ones split evenly over
// four starting states, about 175 each.
TEST_F(NazoCharaTest, PlacementsFollowTheirWeightsAndTheEggRiderIsNeverDrawn) {
  std::mt19937 engine(1234);
  // The generator yields 32 bits; the shift leaves 31, the range of lrand48.
  Random::setLrand48ForTest([&engine] { return static_cast<long>(engine() >> 1); });
  constexpr int kRuns = 1000;
  std::array<int, NazoChara::EPattern_Max> patterns{};
  std::array<int, ECharaState_None + 1> sideStarts{};
  for (int i = 0; i < kRuns; ++i) {
    NazoChara* navi = NazoChara::create(0);
    ASSERT_NE(navi, nullptr);
    ++patterns[navi->getPattern()];
    if (navi->getPattern() == NazoChara::EPattern_Side) ++sideStarts[navi->getState()];
  }
  EXPECT_EQ(patterns[NazoChara::EPattern_Egg], 0);
  EXPECT_NEAR(patterns[NazoChara::EPattern_Side], kRuns * 0.7, kRuns * 0.04);
  for (int p : {NazoChara::EPattern_Hang, NazoChara::EPattern_Mochi, NazoChara::EPattern_Duck}) {
    EXPECT_NEAR(patterns[p], kRuns * 0.1, kRuns * 0.03) << p;
  }
  const int sides = patterns[NazoChara::EPattern_Side];
  for (ECharaState s : {ECharaState_Yoko, ECharaState_YokoWalk, ECharaState_Mae, ECharaState_Mochi}) {
    EXPECT_NEAR(sideStarts[s], sides * 0.25, sides * 0.05) << s;
  }
}

TEST_F(NazoCharaTest, ATouchedHangingNavigatorFliesOffAndComesBackToHang) {
  // 0.75 lies past Side's share of 0.7 and lands in the next tenth, Hang.
  drawAlways(0.75f);
  NazoChara* navi = addNavigator();
  ASSERT_EQ(navi->getPattern(), NazoChara::EPattern_Hang);
  EXPECT_EQ(navi->getState(), ECharaState_Hang);
  EXPECT_FLOAT_EQ(navi->getBalloon()->getRotationSkewX(), 180.0f) << "the balloon hangs upside down";
  step(10);
  screenshot("boil_navigator_hanging");
  takeEffects();
  ASSERT_TRUE(tap("navi", navi));
  EXPECT_EQ(navi->getState(), ECharaState_FlyWait);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  // 28 frames are about 0.47 s, still inside the 0.5 s wait; up to 5 more carry the test past it,
  // to 0.55 s.
  step(28);
  EXPECT_EQ(navi->getState(), ECharaState_FlyWait) << "waits 0.5 s, whatever the fly wait's movement does";
  ASSERT_TRUE(stepUntil(navi, ECharaState_FlyToHang, 5))
      << "by way of flying, which turns to hanging at once";
  ASSERT_TRUE(stepUntil(navi, ECharaState_Hang, 90));
}

TEST_F(NazoCharaTest, OnlySideHangingAndHoldingPlacementsTakeTouches) {
  // 0.95 falls in the last tenth, Duck, whose armature starts hidden and whose state is None.
  drawAlways(0.95f);
  NazoChara* duck = addNavigator();
  ASSERT_EQ(duck->getPattern(), NazoChara::EPattern_Duck);
  EXPECT_FALSE(duck->getArmature()->isVisible());
  EXPECT_EQ(duck->getState(), ECharaState_None);
  duck->getArmature()->setVisible(true);  // even shown, the duck's navigator is not touched
  EXPECT_NE(driver().tapNode("navi", duck), "");
  EXPECT_EQ(duck->getState(), ECharaState_None);
}

// After 30 and then 360 frames the first speech is 6.5 s old and its balloon still up; 60 more
// reach 7.5 s, when it is gone. The message count shows which calls were accepted: three calls,
// one of them ignored, leave messages - 2.
TEST_F(NazoCharaTest, ANewSpeechWhileABalloonIsUpIsIgnoredAndUsesNothing) {
  drawAlways(0.95f);
  NazoChara* duck = addNavigator();
  ASSERT_EQ(duck->getPattern(), NazoChara::EPattern_Duck);
  const size_t messages = NazoChara::getRandomMessages().size();
  ASSERT_GT(messages, 2u);
  duck->setFukidashiPosX(200);
  duck->startDuckSpeakAction();
  step(30);
  const std::string first = duck->getText()->getString();
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(duck->getText()->isVisible());
  screenshot("boil_navigator_duck_speech");
  duck->startDuckSpeakAction();
  EXPECT_EQ(duck->getText()->getString(), first);
  EXPECT_EQ(NazoChara::getRandomMessages().size(), messages - 1) << "the second speech used no message";
  step(6 * 60);
  EXPECT_TRUE(duck->getText()->isVisible()) << "the first speech is not cut short";
  step(60);
  EXPECT_FALSE(duck->getBalloon()->isVisible());
  EXPECT_FALSE(duck->isSpeaking());
  duck->startDuckSpeakAction();
  EXPECT_TRUE(duck->isSpeaking());
  EXPECT_EQ(NazoChara::getRandomMessages().size(), messages - 2);
}

TEST_F(NazoCharaTest, SpeechStatesPassWithoutABalloonOnceEveryMessageIsUsed) {
  drawAlways(0.0f);  // every roll succeeds
  NazoChara* navi = addNavigator();
  std::set<std::string> said;
  // The limit of 100 ends the loop even if messages never run out; the emptiness checks below
  // would then fail.
  for (int i = 0; i < 100; ++i) {
    const std::string message = navi->getMessage();
    if (message.empty()) break;
    EXPECT_TRUE(said.insert(message).second) << "said twice: " << message;
  }
  EXPECT_TRUE(navi->getMessage().empty());
  EXPECT_TRUE(NazoChara::getRandomMessages().empty());

  // Rolls now fail, so the navigator must keep its state for the whole time a speech would have
  // lasted.
  drawAlways(0.999f);  // no more transitions
  navi->startSpeakAction(ECharaState_Mae);
  EXPECT_EQ(navi->getState(), ECharaState_Mae);
  EXPECT_FALSE(navi->getBalloon()->isVisible());
  step(kSpeechFrames);
  EXPECT_EQ(navi->getState(), ECharaState_Mae);
}

// A returned message is used up, so the order of the calls matters. Each condition is set up just
// before the message it should bring out: the daily text, then the soft-boiled group, then the
// roulette line.
TEST_F(NazoCharaTest, MessagesFollowTheGameStateAndADailyMessageIsSaidOnce) {
  drawAlways(0.0f);
  SaveData* save = SaveData::getInstance();
  // All seven weekdays carry the same message, so the result does not depend on the day the clock
  // gives.
  const std::string week =
      "Sunday\nMessage\nきょうの ひとこと\nMessageEnd\nEnd\nMonday\nMessage\nきょうの "
      "ひとこと\nMessageEnd\nEnd\n"
      "Tuesday\nMessage\nきょうの ひとこと\nMessageEnd\nEnd\nWednesday\nMessage\nきょうの "
      "ひとこと\nMessageEnd\nEnd\n"
      "Thursday\nMessage\nきょうの ひとこと\nMessageEnd\nEnd\nFriday\nMessage\nきょうの "
      "ひとこと\nMessageEnd\nEnd\n"
      "Saturday\nMessage\nきょうの ひとこと\nMessageEnd\nEnd\n";
  save->downloadSetDaily(week);
  ASSERT_TRUE(save->chkDaily());
  NazoChara* navi = addNavigator();
  EXPECT_EQ(navi->getMessage(), "きょうの ひとこと");
  EXPECT_NE(navi->getMessage(), "きょうの ひとこと") << "a daily message is said once per run";

  SaveDataBoilEgg* egg = save->addBoilEgg();
  egg->setKind(static_cast<EItemTamago>(0));
  egg->setStatus(static_cast<EEggState>(7));  // soft-boiled
  const std::set<std::string> soft = {"半熟チャンスだー\nいそげー！", "半熟チャンスだよ\nすぐタッチして！",
                                      "半熟チャンスだよ～"};
  Random::setArc4randomForTest([] { return 0u; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(soft.count(navi->getMessage()), 1u) << i;
  const std::string next = navi->getMessage();
  EXPECT_EQ(soft.count(next), 0u) << "the group is used up; the next rule speaks";

  save->setLoginBonus(false);
  EXPECT_EQ(navi->getMessage(), "わくわくル～レット\nやらなくていいの？");
}

// Needs no fixture, since parseMessages() works on the text alone. A keyword must fill its line
// exactly, lines split at LF only, and a block counts only once End closes it. In a CR LF file the
// first line is Message plus a CR, which is no keyword, so nothing is read.
TEST(NazoCharaMessages, TheMessageFileIsReadInMessageBlocksOfLfLines) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"two blocks", "Message\na\nb\nEnd\nMessage\nc\nEnd\n", {"a\nb", "c"}},
      {"an empty block", "Message\nEnd\n", {""}},
      {"lines outside blocks", "note\nEnd\nMessage\nx\nEnd\ntrailer", {"x"}},
      {"no End", "Message\nx\n", {}},
      {"exact keywords only", "Message \nx\nEnd\n message\nEnd\n", {}},
      {"CR LF lines", "Message\r\nx\r\nEnd\r\n", {}},
      {"a CR stays in its line", "Message\nx\r\nEnd\n", {"x\r"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NazoChara::parseMessages(c.text), c.messages) << c.what;
}

// Creating a navigator uses no message, so both counts must match; a second reading that appended
// to the list would make it longer.
TEST_F(NazoCharaTest, TheShippedMessageFileIsReadOnceAtTheFirstNavigator) {
  drawAlways(0.5f);
  NazoChara::create(0);
  const size_t messages = NazoChara::getRandomMessages().size();
  EXPECT_GE(messages, 5u);
  NazoChara* navi = NazoChara::create(0);
  ASSERT_NE(navi, nullptr);
  EXPECT_EQ(NazoChara::getRandomMessages().size(), messages);
}

TEST_F(NazoCharaTest, TheSideWalkStaysWithinItsBoundsAndEndsAfterItsTimer) {
  drawAlways(0.3f);                                          // side placement, walking first
  // 0x80000000 is half of the 32-bit range and gives half of the longest extra draw, here a walk
  // of 90 frames. After 80 it must still be walking, and within 20 more it must have stopped.
  Random::setArc4randomForTest([] { return 0x80000000u; });  // walk for 1.5 s
  NazoChara* navi = addNavigator();
  ASSERT_EQ(navi->getPattern(), NazoChara::EPattern_Side);
  ASSERT_EQ(navi->getState(), ECharaState_YokoWalk);
  float lowest = 0;
  for (int i = 0; i < 80; ++i) {
    step();
    lowest = std::min(lowest, navi->getPositionX());
    EXPECT_GT(navi->getPositionX(), -86.0f);
  }
  // Together with the bound of -86 in the loop, this places the turning point between -86 and -80.
  EXPECT_LT(lowest, -80.0f);
  EXPECT_FLOAT_EQ(navi->getArmature()->getRotationSkewY(), 180.0f) << "it turned at the left end";
  EXPECT_EQ(navi->getState(), ECharaState_YokoWalk);
  ASSERT_TRUE(stepUntil(navi, ECharaState_Yoko, 20));
  navi->startSpeakAction(ECharaState_Yoko);
  step(30);
  EXPECT_TRUE(navi->getBalloon()->isVisible());
  screenshot("boil_navigator_side_speech");
}

}  // namespace
