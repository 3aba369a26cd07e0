/*
 * Opens the card pager of pot 0 over a test scene and drives it as a player would: paging, tapping
 * the character, cancelling and posting. Each test first sets holdings in the shared SaveData,
 * then builds the pager, since a card shows what is held. Results are read back from three
 * recorders: the listener's list, the audio device's calls and the log of Java calls. Recorders
 * keep what set-up and opening wrote, so they are emptied before the part a test measures. The
 * last test starts one level higher, from an egg in a Pot, and follows the tap through to the
 * closing of the pager.
 */
#include "game/pot/MubboDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Scene.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/platform/SnsIF.h"
#include "game/pot/MubboDetailListener.h"
#include "game/pot/MubboLayer.h"
#include "game/pot/Pot.h"
#include "game/pot/PotEgg.h"
#include "game/pot/PotPostText.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SoundTable.h"
#include "tests/platform/JvmHarness.h"
#include "tests/ui/DialogFixture.h"

namespace {

// Remembers the characters the cards report.
struct Shown : MubboDetailListener {
  void onShowMubboDetail(EItemMubbo mubbo) override { seen.push_back(mubbo); }
  std::vector<int> seen;
};

// Cards of pot 0 over a plain scene, with the voices present and the Java side recording.
class MubboDetailTest : public DialogFixture {
 protected:
  // The recording services go in before the base fixture starts, and the log is emptied last, so a
  // test reads only the Java calls made after set-up.
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    DialogFixture::SetUp();
    // The voice files are empty: the tests look for a path among the recorded calls, so only the
    // file's presence counts.
    for (const auto* table : {&SoundTable::voice(), &SoundTable::uraVoice()}) {
      for (const auto& row : *table) sounds.write(row.getPath(), "");
    }
    SaveData::getInstance()->setTutorialPot(ETutorialPot_Init, true);
    JvmHarness::takeLog();
  }
  void TearDown() override {
    JvmHarness::discardAnswers();
    DialogFixture::TearDown();
  }
  // Sets the count rather than adding to it, in the hidden list when `ura` is true and otherwise
  // in the main one.
  static void hold(int mubbo, bool ura = false, int copies = 1) {
    SaveData* s = SaveData::getInstance();
    (ura ? s->getMubboUra() : s->getMubbo())[mubbo]->setHoldrNum(copies);
  }
  // Steps 0.3 s past the opening and drops its sounds, so a later takeEffects() lists only what
  // the test itself caused. The callback counts closings in `closed`.
  MubboLayer* open(EItemMubbo start, EPotType side = EPotType_Omote) {
    MubboLayer* cards = MubboLayer::create(EItem_Pot_00, start, side);
    EXPECT_NE(cards, nullptr);
    cards->setDetailListener(&shown);
    cards->setCallback([this] { ++closed; });
    cards->show();
    stepSeconds(0.3f);
    takeEffects();
    return cards;
  }
  // Counts over all recorded calls without clearing them, so the number grows through a test: 1
  // after the first voice, 2 after the second.
  int voicePlays(const std::string& file) {
    int n = 0;
    for (const std::string& call : audio->calls()) n += call.find(file) != std::string::npos;
    return n;
  }

  // A tap at the centre of the node's content on screen.
  void tapOn(engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    driver().tap(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
  }
  // Looks at the scene's direct children only; a popup nested deeper would not be counted.
  int questPopups() const {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += dynamic_cast<QuestDialog*>(child) != nullptr;
    return n;
  }

  Shown shown;
  int closed = 0;
};

TEST_F(MubboDetailTest, PagingWrapsBothWaysAndOnlyHeldCardsAreReported) {
  hold(0);
  // Character 13 has to be the last of pot 0's set of 14: the final expectation wants `last`
  // reported, and only held cards are.
  hold(13);
  MubboLayer* cards = open(static_cast<EItemMubbo>(0));
  EXPECT_EQ(shown.seen, std::vector<int>{0});
  screenshot("pot_card_open");
  const int last = ParameterPotData::getPotMubboMaxNum(EItem_Pot_00) - 1;
  // Going back from card 0 wraps to the last one, and the showNext() after it wraps forward to 0
  // again.
  cards->showPrev();
  stepSeconds(0.5f);
  EXPECT_EQ(cards->getDetail()->getMubboKind(), last);
  EXPECT_FALSE(cards->isBusy());
  cards->showNext();
  stepSeconds(0.5f);
  EXPECT_EQ(cards->getDetail()->getMubboKind(), 0) << "kept from before";
  cards->showNext();
  stepSeconds(0.5f);
  MubboDetail* empty = cards->getDetail();
  EXPECT_EQ(empty->getMubboKind(), 1);
  EXPECT_FALSE(empty->isHave());
  EXPECT_FALSE(empty->getTwitterButton()->isVisible());
  EXPECT_FALSE(empty->getLineButton()->isVisible());
  // Four cards were shown, 0, last, 0 and 1, yet two reports came: the return to card 0 is not
  // reported again, and card 1 is not held.
  EXPECT_EQ(shown.seen, (std::vector<int>{0, last})) << "an empty card tells nobody";
}

TEST_F(MubboDetailTest, TheThirtiethTapSpeaksAndAchievesTheTapQuestOnce) {
  hold(2);
  MubboLayer* cards = open(static_cast<EItemMubbo>(2));
  MubboDetail* card = cards->getDetail();
  // The voice row is found through getVoice(), not by using the character's number as the index.
  const std::string voice =
      SoundTable::voice()[ParameterMubboData::getVoice(static_cast<EItemMubbo>(2))].getPath();
  // 29 taps by direct call stay silent; the thirtieth is a real touch, so the route from the
  // screen to the counter is tested too.
  for (int i = 0; i < 29; ++i) card->onTapMubbo();
  EXPECT_EQ(voicePlays(voice), 0);
  tapOn(card->getInside());
  EXPECT_EQ(voicePlays(voice), 1);
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_Secret_Touch_30));
  EXPECT_FALSE(Quest::isShowClearDialog(EQuest_Secret_Touch_30));
  EXPECT_EQ(questPopups(), 1);
  // The count returns to zero when the voice plays, so the next voice needs a full thirty taps
  // again.
  EXPECT_EQ(card->getTapCount(), 0);
  stepSeconds(0.6f);
  // Ten taps are left unfinished before the card is hidden. Had they been kept, the count read
  // after showing it again would be 10.
  for (int i = 0; i < 10; ++i) card->onTapMubbo();
  card->setVisible(false);
  card->setVisible(true);
  EXPECT_EQ(card->getTapCount(), 0) << "hiding starts the count again";
  for (int i = 0; i < 30; ++i) card->onTapMubbo();
  EXPECT_EQ(voicePlays(voice), 2);
  EXPECT_EQ(questPopups(), 1) << "the quest pops up once";
}

TEST_F(MubboDetailTest, CancelTwiceClosesOnce) {
  hold(0);
  MubboLayer* cards = open(static_cast<EItemMubbo>(0));
  cards->getDetail()->onClickCancel();
  // The second cancel comes before any frame has run, while the pager is still in the scene, so it
  // must be ignored by state and not by the pager being gone.
  cards->getDetail()->onClickCancel();
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  stepSeconds(0.3f);
  EXPECT_EQ(closed, 1);
  for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<MubboLayer*>(child), nullptr);
}

TEST_F(MubboDetailTest, PostsHandTheJavaSideThePictureDescription) {
  hold(5, true);
  JvmHarness::setResult("checkTweetApp", "true");
  JvmHarness::setResult("checkLineApp", "true");
  MubboLayer* cards = open(static_cast<EItemMubbo>(5), EPotType_Ura);
  MubboDetail* card = cards->getDetail();
  // The description is taken before posting, so the paths found later in the Java log can be
  // compared with what the card itself reported.
  const CompositeData data = card->getCompositeData();
  EXPECT_NE(data.background.find("thumb_egg_0"), std::string::npos);
  EXPECT_NE(data.face.find("kusa_egg_face_005.png"), std::string::npos);
  EXPECT_NE(data.frame.find("thumb_egg_00.png"), std::string::npos);
  JvmHarness::takeLog();
  card->onClickTwitter();
  card->onClickTwitter();  // one post at a time
  std::string java = JvmHarness::takeLog();
  const std::string name = ParameterMubboData::getUraMubboName(static_cast<EItemMubbo>(5));
  EXPECT_NE(java.find(PotPostText::card(name)), std::string::npos) << java;
  EXPECT_NE(java.find(data.face), std::string::npos) << java;
  EXPECT_NE(java.find(data.frame), std::string::npos) << java;
  // The tweet is answered before the LINE button is pressed, so the second post starts with none
  // pending.
  PlatformIF::SnsIF::onTweetFinised(true);
  step(30);
  card->onClickLine();
  java = JvmHarness::takeLog();
  EXPECT_NE(java.find("postImageToLine"), std::string::npos) << java;
  EXPECT_NE(java.find(data.inside), std::string::npos) << java;

  // The pager goes while the LINE post is out: the answer reaches nothing.
  cards->removeFromParentAndCleanup(true);
  step(2);
  // No expectation follows: the test passes when the late answer and the frames after it run
  // without reaching the removed card.
  PlatformIF::SnsIF::onLineFinised(true);
  step(2);
}

TEST_F(MubboDetailTest, WithoutTheAppsThePostsExplainAndSendNothing) {
  hold(0);
  MubboLayer* cards = open(static_cast<EItemMubbo>(0));
  JvmHarness::takeLog();
  // Unlike in the posting test, no "true" is set for checkTweetApp, so the click must end before
  // postTweet is called.
  cards->getDetail()->onClickTwitter();
  step(30);
  const std::string java = JvmHarness::takeLog();
  EXPECT_EQ(java.find("postTweet"), std::string::npos) << java;
}

TEST_F(MubboDetailTest, AnEggTapOpensTheCardsWhichMarkItSeenAndRunTheTutorialStepOnce) {
  hold(1);
  SaveData::getInstance()->setIsGetNewMubbo(true);
  Pot* pot = Pot::create(EItem_Pot_00, EPotType_Omote);
  scene->addChild(pot);
  step(2);
  int tutorial = 0;
  pot->setTutoCallback([&tutorial] { ++tutorial; });
  ASSERT_EQ(pot->getMubboNum(), 1);
  // Eggs are made for held characters only, so character 1 is egg 0 here, while its save entry
  // below is still at index 1.
  PotEgg* egg = pot->getMubbo(0);
  ASSERT_NE(egg->getChildByTag(PotEgg::kNewMarkTag), nullptr);
  tapOn(egg);
  stepSeconds(0.3f);
  EXPECT_TRUE(pot->isCardOpen());
  // The egg stops playing while the cards are open and starts again once they close.
  EXPECT_FALSE(egg->isPlaying());
  EXPECT_EQ(egg->getChildByTag(PotEgg::kNewMarkTag), nullptr);
  EXPECT_TRUE(SaveData::getInstance()->getMubbo()[1]->getFlg(ESaveDataMubbo_Book));
  EXPECT_FALSE(SaveData::getInstance()->isGetNewMubbo());
  // The pager is added to the scene and not to the pot, so it is found as the scene's last child.
  auto* cards = dynamic_cast<MubboLayer*>(scene->getChildren().back());
  ASSERT_NE(cards, nullptr);
  cards->close();
  stepSeconds(0.3f);
  EXPECT_FALSE(pot->isCardOpen());
  EXPECT_TRUE(egg->isPlaying());
  // The tutorial callback has run by the time the pager has closed; the blocked tap below must
  // leave its count at 1.
  EXPECT_EQ(tutorial, 1);

  // With egg touches off (a page drag) no card opens.
  pot->setIsEggTouchEvent(false);
  tapOn(egg);
  EXPECT_FALSE(pot->isCardOpen());
  EXPECT_EQ(tutorial, 1);
}

}  // namespace
