/*
 * Plays the memory game through its real buttons, eggs and dialogs and checks what reaches the
 * screen, the save data and the platform services. A test sets up the save, calls open() for the
 * title and startGame() for the field, then opens eggs in pairs and steps the clock until the
 * scene has reacted. With the draws scripted to 0 the pairs are known, so a hit or a miss can be
 * chosen by index. Sounds are gathered over the whole test, and the remaining checks read the
 * scene's own state and layout nodes.
 */
#include "game/minigames/miniGameTamagoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagooEggEffect.h"
#include "game/minigames/miniTamagoHelpDialog.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/HttpManager.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "tests/engine_backends/LoopbackHttpServer.h"
#include "tests/minigames/MemoryGameFixture.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

using engine::Node;

// Adds to the memory game fixture the steps these tests share: losing on purpose, paying for
// hearts, and reading dialogs and sounds.
class miniGameTamagoSceneTest : public MemoryGameFixture {
 protected:
  // A missing layout or node counts as not visible, so a wrong name fails a check for visible but
  // passes a check for hidden.
  static bool visible(Node* layout, const std::string& name) {
    Node* node = layout ? layout->getChildByName(name) : nullptr;
    return node && node->isVisible();
  }
  // Counts among the effects gathered so far, so listen() has to be called first to bring in the
  // newest ones.
  int played(int row) { return count(effects, static_cast<SeType>(row)); }
  void listen() {
    const std::vector<int> more = takeEffects();
    effects.insert(effects.end(), more.begin(), more.end());
  }
  // Misses with the eggs of two different pairs until the lives are gone.
  void missUntilGameOver() {
    // Each round costs one life, and pair() waits long enough for the two missed eggs to close
    // again. The state check ends the loop if the game leaves play early.
    while (game->getLives() > 0 && game->getState() == miniGameTamagoScene::kPlaying) {
      std::vector<size_t> closed;
      for (size_t i = 0; i < game->getEggs().size(); ++i) {
        if (game->getEggs()[i]->getOpen() == miniGameTamagooEgg::kClosed) closed.push_back(i);
      }
      // Three closed eggs cannot all belong to one pair, so a miss can always be found among them.
      ASSERT_GE(closed.size(), 3u);
      // Eggs 2k and 2k + 1 pair; the first closed egg and one of another pair miss.
      const size_t first = closed[0];
      size_t other = closed[1];
      // With eggs 2 to 5 closed, the first is 2; egg 3 is passed over because 3 / 2 is also 1, and
      // egg 4 is taken because 4 / 2 is 2.
      for (size_t i : closed) {
        if (i / 2 != first / 2) {
          other = i;
          break;
        }
      }
      pair(first, other);
    }
  }

  // Hearts and bills as given, with the recovery clock started at the start.
  static void setHeartsAndBills(int hearts, int bills) {
    SaveData* save = SaveData::getInstance();
    save->setMiniGameHeart(hearts);
    // The stamp matters as much as the count: with hearts missing and a stamp of 0, recovery would
    // count a very long absence and fill them up.
    save->setMiniGameLastTime(kStart);
    save->setMoney(bills);
  }
  // Taps a title button, then answers yes to each of the dialogs that follow.
  bool tapAndAnswerYes(const char* button, int answers) {
    if (!tap(button, game->getTitle().getLayout())) return false;
    // The 30 frames let a dialog finish opening or closing before the next tap. A missing button
    // ends the sequence with false.
    clock->stepFrames(30);
    for (int i = 0; i < answers; ++i) {
      if (!tap("buttons/yes")) return false;
      clock->stepFrames(30);
    }
    return true;
  }

  // The message of the dialog shown last and still open.
  static std::string lastDialogMessage() {
    std::string message;
    // Later children overwrite the message of earlier ones, so the last match wins. A dialog that
    // is closing is passed over, since it can stay in the scene for some frames after its answer.
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      auto* dialog = dynamic_cast<GenericDialog*>(child);
      if (dialog && !dialog->isClosing()) message = dialog->getMessage();
    }
    return message;
  }

  // Sounds heard since the test began, as far as listen() has collected them.
  std::vector<int> effects;
};

TEST_F(miniGameTamagoSceneTest, EntryAsksForTheRankingAndSubmitsZeroWithoutAHighScore) {
  ASSERT_TRUE(open());
  EXPECT_EQ(game->getState(), miniGameTamagoScene::kTitle);
  EXPECT_TRUE(game->getTitle().getLayout()->isVisible());
  EXPECT_FALSE(game->getPlay().getLayout()->isVisible());
  EXPECT_FALSE(game->getResult().getLayout()->isVisible());
  // The rows answer the request that the scene made on entry. Their numbers arrive as text, and
  // the title adds the units: 900 becomes 900てん and rank 2 becomes 2位.
  deliverRanking({{0, false, "ぴよ", "900", "1", ""}, {1, true, "Player", "0", "2", ""}});
  EXPECT_EQ(game->getTitle().getNameLabel(0)->getString(), "ぴよ");
  EXPECT_EQ(game->getTitle().getScoreLabel(0)->getString(), "900てん");
  EXPECT_EQ(game->getTitle().getRankLabel(1)->getString(), "2位");
  step(2);
  screenshot("minigame_title");
}

TEST_F(miniGameTamagoSceneTest, AWholeGameMemorisesPairsMissesThreeTimesAndPaysItsScore) {
  ASSERT_TRUE(open());
  SaveData* save = SaveData::getInstance();
  const int coinsBefore = save->getCoin();
  // startGame() also spends a heart and counts the play, which is why two of three hearts are left
  // and the play count is already 1 before an egg is touched.
  ASSERT_TRUE(startGame());
  listen();
  EXPECT_EQ(save->getMiniGameHeart(), 2);
  EXPECT_GE(save->getMiniGameLastTime(), kStart);  // stamped when the heart was taken
  EXPECT_LE(save->getMiniGameLastTime(), clock->now());
  EXPECT_EQ(save->getMiniGameCunt(), 1);
  ASSERT_EQ(game->getEggs().size(), 6u);
  EXPECT_EQ(game->getHeartIcons().size(), 3u);
  EXPECT_EQ(played(24), 1);  // the eggs drop
  EXPECT_EQ(played(22), 1);  // the start banner
  for (miniGameTamagooEgg* egg : game->getEggs()) EXPECT_EQ(egg->getShell()->getOpacity(), 255);
  screenshot("minigame_play");

  // A pair found at once: rank 4, (0 * 10 + 100) * 2.0 points.
  pair(0, 1);
  listen();
  EXPECT_EQ(played(19), 1);
  EXPECT_EQ(game->getScore().getScore(), 200);
  EXPECT_EQ(game->getScore().getRank(), 4);
  EXPECT_EQ(game->getEggs()[0]->getOpen(), miniGameTamagooEgg::kGone);
  // The effect over the second egg of the pair shows the points with the fastest badge.
  EXPECT_TRUE(game->getEffects()[1]->getBadge());
  // Three digits for 200 points. The effect over the first egg stays empty, so the points are
  // shown once per pair.
  EXPECT_EQ(game->getEffects()[1]->getDigits().size(), 3u);
  EXPECT_TRUE(game->getEffects()[0]->getDigits().empty());

  // Eggs 2 to 5 are left, enough for the three misses that use up the three lives.
  missUntilGameOver();
  listen();
  EXPECT_EQ(played(20), 3);
  EXPECT_EQ(game->getLives(), 0);
  EXPECT_TRUE(game->getHeartIcons().empty());
  for (const char* mark : {"game_play_miss_on", "game_play_miss_on_0", "game_play_miss_on_1"}) {
    EXPECT_TRUE(visible(game->getPlay().getLayout(), mark)) << mark;
  }
  ASSERT_TRUE(stepUntilState(miniGameTamagoScene::kResult));
  listen();
  EXPECT_EQ(played(41), 1);  // a new record
  EXPECT_EQ(played(40), 0);
  EXPECT_EQ(save->getMiniGameHiScore(), 200);
  // The 200 points pay two coins. They are in the save as soon as the result state is reached,
  // before the screen has counted them up.
  EXPECT_EQ(save->getCoin(), coinsBefore + 2);
  EXPECT_GE(storage.writes, 1);
  EXPECT_NE(storage.bytes.find("200"), std::string::npos);
  EXPECT_TRUE(game->getEggs().empty());
  EXPECT_TRUE(visible(game->getResult().getLayout(), "game_result_best_kousin"));
  // The coins are counted up on screen over time, so the display is checked after a second and a
  // half.
  clock->stepFrames(90);
  EXPECT_EQ(game->getResult().getCoinsCounted(), 2);
  screenshot("minigame_result");

  // Back to the title: the first game's quest, and the count sound is not left running.
  ASSERT_TRUE(tap("game_result_ok", game->getResult().getLayout()));
  clock->stepFrames(40);
  EXPECT_TRUE(game->getTitle().getLayout()->isVisible());
  // The title is shown again while the state still reads kResult, so after a finished game the
  // layout tells which screen is up, not the state.
  EXPECT_EQ(game->getState(), miniGameTamagoScene::kResult);
  ASSERT_TRUE(game->getQuestDialog());
  EXPECT_EQ(game->getQuestDialog()->getQuestKind(), EQuest_GameTamago);
}

TEST_F(miniGameTamagoSceneTest, ClearingEveryPairBuildsTheNextStage) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  pair(0, 2);  // one miss first: the next stage keeps two lives
  // Opens 0 with 1, 2 with 3 and 4 with 5, which clears the six eggs.
  for (size_t egg = 0; egg < 6; egg += 2) pair(egg, egg + 1);
  ASSERT_TRUE(stepUntilState(miniGameTamagoScene::kPlaying));
  // The stage count starts at 0, so 1 is the second stage, and the picture for it is numbered 2.
  EXPECT_EQ(game->getStage().getStageCnt(), 1);
  EXPECT_EQ(game->getEggs().size(), 6u);
  EXPECT_EQ(game->getHeartIcons().size(), 2u);
  EXPECT_EQ(game->getLives(), 2);
  for (miniGameTamagooEgg* egg : game->getEggs()) EXPECT_EQ(egg->getOpen(), miniGameTamagooEgg::kClosed);
  Node* layout = game->getPlay().getLayout();
  EXPECT_TRUE(visible(layout, "game_stagenum_100_2"));
  EXPECT_EQ(game->getPlay().getScoreShown(), game->getScore().getTotalScore());
  EXPECT_GT(game->getScore().getTotalScore(), 0);
}

TEST_F(miniGameTamagoSceneTest, AScoreEqualToTheHighScoreIsNoRecord) {
  // The record has to be beaten, not just matched: with 200 stored and 200 scored, sound 40 plays
  // instead of 41 and the new-record mark stays hidden.
  SaveData::getInstance()->setMiniGameHiScore(200);
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  pair(0, 1);  // 200 points, as the high score
  ASSERT_EQ(game->getScore().getTotalScore(), 200);
  missUntilGameOver();
  ASSERT_TRUE(stepUntilState(miniGameTamagoScene::kResult));
  listen();
  EXPECT_EQ(played(40), 1);
  EXPECT_EQ(played(41), 0);
  EXPECT_EQ(SaveData::getInstance()->getMiniGameHiScore(), 200);
  EXPECT_FALSE(visible(game->getResult().getLayout(), "game_result_best_kousin"));
  EXPECT_TRUE(visible(game->getResult().getLayout()->getChildByName("best"), "game_result_best_top"));

  // Without a Twitter app the post fails at once: sharing is possible again and nothing says posted.
  clock->stepFrames(60);
  Node* share = game->getResult().getLayout()->getChildByName("share");
  ASSERT_TRUE(tap("share_tw", share));
  clock->stepFrames(30);
  EXPECT_TRUE(game->isShareReady());
  EXPECT_NE(lastDialogMessage(), "投稿しました。");
  // The success answer is given by hand here, to show that the notice does appear once a post has
  // gone through.
  game->onTweetFinised(true);
  clock->stepFrames(2);
  EXPECT_EQ(lastDialogMessage(), "投稿しました。");
}

TEST_F(miniGameTamagoSceneTest, ATouchWhileAPairIsOpenAndTheButtonsWaitForAQuietField) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  auto* chance =
      dynamic_cast<engine::ui::Widget*>(game->getPlay().getLayout()->getChildByName("game_play_chance"));
  ASSERT_TRUE(chance);
  EXPECT_TRUE(chance->isEnabled());
  // Touching the same egg twice must not count as a pair: the wobble sound plays again and the egg
  // stays open.
  touchEgg(0);
  touchEgg(0);  // an open egg only wobbles again
  listen();
  EXPECT_EQ(played(15), 2);
  EXPECT_EQ(game->getEggs()[0]->getOpen(), miniGameTamagooEgg::kOpen);
  touchEgg(2);  // a miss is pending
  clock->stepFrames(1);
  EXPECT_FALSE(chance->isEnabled());
  // Two eggs are open and not yet resolved, so this third touch is ignored. After 60 frames the
  // miss has cost one life, and the button works again.
  touchEgg(4);
  EXPECT_EQ(game->getEggs()[4]->getOpen(), miniGameTamagooEgg::kClosed);
  clock->stepFrames(60);
  EXPECT_EQ(game->getLives(), 2);
  EXPECT_TRUE(chance->isEnabled());
  EXPECT_EQ(game->getEggs()[0]->getOpen(), miniGameTamagooEgg::kClosed);
}

TEST_F(miniGameTamagoSceneTest, TheChanceRevealShowsTheClosedEggsBrieflyAndThePulseEndsWithTheLastChance) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  auto* chance =
      dynamic_cast<engine::ui::Widget*>(game->getPlay().getLayout()->getChildByName("game_play_chance"));
  // Two misses: the button pulses from the second while chances remain.
  pair(0, 2);
  EXPECT_EQ(chance->getNumberOfRunningActions(), 0u);
  pair(0, 2);
  EXPECT_GT(chance->getNumberOfRunningActions(), 0u);
  // Each use asks for a yes and then makes the shells partly clear, at opacity 100 of 255, until
  // about two seconds after the answer. While they are clear the button is off and a second reveal
  // is refused.
  for (int used = 1; used <= 3; ++used) {
    ASSERT_TRUE(tap("game_play_chance", game->getPlay().getLayout()));
    clock->stepFrames(30);
    ASSERT_TRUE(tap("buttons/yes"));
    clock->stepFrames(30);
    EXPECT_EQ(game->getChances(), 3 - used);
    for (miniGameTamagooEgg* egg : game->getEggs()) EXPECT_EQ(egg->getShell()->getOpacity(), 100);
    EXPECT_FALSE(chance->isEnabled());
    EXPECT_FALSE(game->chkOtasukeTamago());
    clock->stepFrames(90);
    for (miniGameTamagooEgg* egg : game->getEggs()) EXPECT_EQ(egg->getShell()->getOpacity(), 255);
  }
  // The pulse changes the button's scale, so ending it also has to put the scale back to 1.
  EXPECT_EQ(chance->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(chance->getScale(), 1);
  EXPECT_FALSE(chance->isEnabled());  // no chance left
  EXPECT_TRUE(game->getPlay().getLayout()->getChildByName("game_play_chance_x_off")->isVisible());
}

TEST_F(miniGameTamagoSceneTest, APulseLeftRunningByALostGameDoesNotCarryIntoTheNext) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  auto* chance =
      dynamic_cast<engine::ui::Widget*>(game->getPlay().getLayout()->getChildByName("game_play_chance"));
  missUntilGameOver();
  ASSERT_TRUE(stepUntilState(miniGameTamagoScene::kResult));
  // The odd number of frames stops the pulse between two beats, where the scale is not 1, so a
  // scale that is not reset shows up in the next game.
  clock->stepFrames(97);  // the pulse, still running, is part-way through a beat
  ASSERT_TRUE(tap("game_result_ok", game->getResult().getLayout()));
  clock->stepFrames(40);
  // Quest dialogs from the finished game would cover the title's play button, so up to three are
  // cancelled first.
  for (int i = 0; i < 3 && game->getQuestDialog() && game->getQuestDialog()->isVisible(); ++i) {
    game->getQuestDialog()->onClickCancel();
    clock->stepFrames(40);
  }

  ASSERT_TRUE(startGame());
  // The button pointer was taken in the first game and is still good here, because the play layout
  // is kept from game to game.
  EXPECT_EQ(chance->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(chance->getScale(), 1);
  pair(0, 2);
  pair(0, 2);
  EXPECT_GT(chance->getNumberOfRunningActions(), 0u);  // the second miss pulses again
}

TEST_F(miniGameTamagoSceneTest, TheHelpPictureIsMadeOnceAndClosesWithTheCancelSound) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(tap("game_title_help", game->getTitle().getLayout()));
  clock->stepFrames(30);
  miniTamagoHelpDialog* help = game->getHelpDialog();
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  screenshot("minigame_help");
  // Drops the sounds made by opening the picture, so that the cancel sound is the one left to
  // compare.
  takeEffects();
  ASSERT_TRUE(tap("cancel", help));
  clock->stepFrames(30);
  EXPECT_FALSE(help->isVisible());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  ASSERT_TRUE(tap("game_title_help", game->getTitle().getLayout()));
  clock->stepFrames(30);
  // The same pointer comes back: closing hides the dialog, and the next tap shows it again instead
  // of building another.
  EXPECT_EQ(game->getHelpDialog(), help);
  EXPECT_TRUE(help->isVisible());
}

TEST_F(miniGameTamagoSceneTest, QuitFromThePauseWindowCountsAsAPlayWithoutCoinsOrRecord) {
  ASSERT_TRUE(open());
  const int coins = SaveData::getInstance()->getCoin();
  ASSERT_TRUE(startGame());
  pair(0, 1);
  ASSERT_TRUE(tap("game_play_stop", game->getPlay().getLayout()));
  clock->stepFrames(20);
  EXPECT_TRUE(game->getPlay().getVisiblePose());
  Node* pose = game->getPlay().getLayout()->getChildByName("pose");
  // The window covers the field and the chance button.
  EXPECT_NE(driver().tapNode("game_play_chance", game->getPlay().getLayout()), "");
  // The tap falls on an egg that is under the open pause window, so it has to stay closed.
  touchEgg(2);
  EXPECT_EQ(game->getEggs()[2]->getOpen(), miniGameTamagooEgg::kClosed);
  ASSERT_TRUE(tap("game_play_tudukeru", pose));
  clock->stepFrames(20);
  EXPECT_FALSE(game->getPlay().getVisiblePose());
  ASSERT_TRUE(tap("game_play_stop", game->getPlay().getLayout()));
  clock->stepFrames(20);
  ASSERT_TRUE(tap("game_play_yameru", pose));
  clock->stepFrames(40);
  EXPECT_EQ(game->getState(), miniGameTamagoScene::kTitle);
  EXPECT_TRUE(game->getTitle().getLayout()->isVisible());
  EXPECT_FALSE(game->getPlay().getLayout()->isVisible());
  EXPECT_TRUE(game->getEggs().empty());
  EXPECT_TRUE(game->getHeartIcons().empty());
  SaveData* save = SaveData::getInstance();
  // The play was counted at the start, so quitting keeps it. The 200 points of the pair are
  // dropped: no coins are paid and the high score stays 0.
  EXPECT_EQ(save->getMiniGameCunt(), 1);
  EXPECT_EQ(save->getCoin(), coins);
  EXPECT_EQ(save->getMiniGameHiScore(), 0);
  ASSERT_TRUE(game->getQuestDialog());
  EXPECT_EQ(game->getQuestDialog()->getQuestKind(), EQuest_GameTamago);
}

TEST_F(miniGameTamagoSceneTest, SeveralQuestsShowOneAfterAnother) {
  SaveData* save = SaveData::getInstance();
  // Nine plays become ten when this game starts, and a high score of 20000 meets both point goals.
  // Together with the first-play quest, four dialogs are due.
  save->setMiniGameCunt(9);
  save->setMiniGameHiScore(20000);
  ASSERT_TRUE(open());
  ASSERT_TRUE(startGame());
  ASSERT_TRUE(tap("game_play_stop", game->getPlay().getLayout()));
  clock->stepFrames(20);
  ASSERT_TRUE(tap("game_play_yameru", game->getPlay().getLayout()->getChildByName("pose")));
  clock->stepFrames(40);
  std::vector<EQuest> shown;
  // Cancelling one dialog brings up the next. The limit of six is above the expected four, so an
  // extra dialog would be recorded and fail the comparison.
  for (int i = 0; i < 6 && game->getQuestDialog() && game->getQuestDialog()->isVisible(); ++i) {
    shown.push_back(game->getQuestDialog()->getQuestKind());
    game->getQuestDialog()->onClickCancel();
    clock->stepFrames(40);
  }
  EXPECT_EQ(shown, (std::vector<EQuest>{EQuest_GameTamago, EQuest_GameTamago_Play_10,
                                        EQuest_GameTamago_Point_10000, EQuest_GameTamago_Point_20000}));
}

TEST_F(miniGameTamagoSceneTest, PlayWithoutHeartsShowsTheEmptyNoticeAndAFullRefillTakesTenBills) {
  setHeartsAndBills(0, 10);
  ASSERT_TRUE(open());
  // The one yes closes the notice. The scene stays on the title and is no longer busy, so the
  // refill button can be used next.
  ASSERT_TRUE(tapAndAnswerYes("game_title_play", 1));  // no hearts left
  EXPECT_EQ(game->getState(), miniGameTamagoScene::kTitle);
  EXPECT_FALSE(game->isBusy());
  ASSERT_TRUE(tapAndAnswerYes("game_title_hart", 1));
  clock->stepFrames(30);
  SaveData* save = SaveData::getInstance();
  // The price is exactly the ten bills held, so none are left and the hearts go from 0 to 3.
  EXPECT_EQ(save->getMoney(), 0);
  EXPECT_EQ(save->getMiniGameHeart(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(game->getTitle().getHeartIcon(i)->isVisible());
}

TEST_F(miniGameTamagoSceneTest, ARefillShortOfBillsLeadsToTheOfferWallWhichCreditsOnlyWhatFits) {
  setHeartsAndBills(1, 9);
  ASSERT_TRUE(open());
  ASSERT_TRUE(tapAndAnswerYes("game_title_hart", 1));
  SaveData* save = SaveData::getInstance();
  // One bill short of the price: nothing is taken and no heart is given.
  EXPECT_EQ(save->getMoney(), 9);
  EXPECT_EQ(save->getMiniGameHeart(), 1);
  ASSERT_TRUE(tap("buttons/yes"));  // not enough bills
  clock->stepFrames(30);
  ASSERT_TRUE(game->getTapjoyDialog());
  EXPECT_TRUE(game->getTapjoyDialog()->isVisible());

  // The wall closes with more bills waiting than fit under the cap.
  save->setMoney(SaveData::kMoneyMax - 9);
  save->setTapjoyMoney(30);
  PlatformIF::TapjoyIF::actTapjoy(game->getTapjoyDialog());
  PlatformIF::TapjoyIF::tapjoyFinised();
  clock->stepFrames(30);
  ASSERT_TRUE(tap("buttons/yes"));  // the notice
  clock->stepFrames(30);
  EXPECT_EQ(save->getMoney(), SaveData::kMoneyMax);
  EXPECT_EQ(save->getTapjoyMoney(), 21);
  EXPECT_EQ(lastDialogMessage(), "<red>札束9を獲得しました！");
}

TEST_F(miniGameTamagoSceneTest, LeavingWithdrawsTheSceneFromEveryHolderAndItsIconRequest) {
  LoopbackHttpServer server;
  // The server holds back its reply for the icon, so the download is certain to be still running
  // when the scene is left.
  server.serveHeld("/held.png");
  RealTransfers transfers;
  const std::string icon = server.url("/held.png");
  setHeartsAndBills(1, 0);
  ASSERT_TRUE(open());
  // The offer-wall dialog holds the wall's answers; the ranking, the posts and an icon are pending.
  ASSERT_TRUE(tapAndAnswerYes("game_title_hart", 2));
  ASSERT_TRUE(game->getTapjoyDialog());
  PlatformIF::TapjoyIF::actTapjoy(game->getTapjoyDialog());
  PlatformIF::TapjoyIF::updateTapjoyPoint(game->getTapjoyDialog());
  PlatformIF::SnsIF::postTweet(game, "text", "");
  PlatformIF::SnsIF::postImageToLine(game, "");
  deliverRanking({{0, false, "a", "1", "1", icon}});
  // The rows above answered the request made on entry, so a new one is made here to leave a
  // ranking pending as well.
  PlatformIF::LobiIF::getLobiRanking(game);
  clock->stepFrames(1);
  ASSERT_EQ(game->getTitle().getDownloadUrl(), icon);
  EXPECT_TRUE(HttpManager::getInstance()->isPending(icon));
  // The request has to reach the server before the scene is replaced, so that a transfer really
  // under way is withdrawn.
  ASSERT_TRUE(server.waitForRequests("/held.png", 1));

  SceneChange::replace(engine::Scene::create());
  clock->stepFrames(2);
  EXPECT_FALSE(HttpManager::getInstance()->isPending(icon));
  // Late answers reach nobody.
  server.release();
  // These calls arrive after the scene and its dialog are gone. A holder that kept its pointer
  // would call into a deleted object here.
  deliverRanking({{0, false, "late", "1", "1", ""}});
  PlatformIF::SnsIF::onTweetFinised(true);
  PlatformIF::SnsIF::onLineFinised(true);
  PlatformIF::TapjoyIF::tapjoyFinised();
  PlatformIF::TapjoyIF::onTapjoyFinised(0);
  // Waits until the HTTP client has nothing left to do while the local server still exists, then
  // steps on so that late results can be handed out.
  EXPECT_TRUE(stepUntil(driver(), [] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
  clock->stepFrames(3);
}

}  // namespace
