// The memory game's actions outside the play itself: the title's and the result's buttons, sharing, the
// platform's answers and the quest checks after a game.

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/boil/BoilScene.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagoScene.h"
#include "game/minigames/miniTamagoHelpDialog.h"
#include "game/platform/AdvertisementIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiIF.h"
#include "game/rules/OfferWallCredit.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SnsUtils.h"
#include "game/ui/TapjoyDialog.h"

using namespace engine;

namespace {

constexpr SeType kSePlay = static_cast<SeType>(0);
constexpr SeType kSeCredit = static_cast<SeType>(12);
constexpr SeType kSeShort = static_cast<SeType>(13);
constexpr float kPlayDelay = 1.01f;
constexpr float kFade = 0.16f;
constexpr float kHelpPop = 0.25f;
constexpr float kOfferPop = 0.4f;
constexpr float kQuestPop = 0.5f;
constexpr float kQuestGap = 0.1f;
constexpr int kRefillBills = 10;
constexpr const char* kEventRanking = "すべてのランキングを見る";
constexpr const char* kEventHeart = "ハート回復";
constexpr const char* kEventOsusume = "[むっぼ衰弱]おすすめアプリ";
constexpr const char* kOfferEvent = "short_of_money";
constexpr const char* kTweetText =
    "脳をきたえる「むっぼ衰弱」で、みんなも脳みそきたえようー！ ゲームアプリ「ポコリン☆むっぼ "
    "むっぼたまごとピヨラ姫」 #むっぼたまご";
// The game's own page on Twitter, appended to the tweet.
constexpr const char* kTwitterPage = "https://twitter.example.com/mubbo_egg";
const Color3B kRed(255, 0, 0);

// The memory-game quests in the order they are checked, and what each needs: plays or a high score.
const struct {
  // A zero in plays or hiScore leaves that condition out, since a count of zero or more cannot be
  // below it. The first row has both at zero, so it depends on the quest's own state alone.
  EQuest quest;
  int plays;
  int hiScore;
} kGameQuests[] = {
    {EQuest_GameTamago, 0, 0},
    {EQuest_GameTamago_Play_10, 10, 0},
    {EQuest_GameTamago_Play_25, 25, 0},
    {EQuest_GameTamago_Play_50, 50, 0},
    {EQuest_GameTamago_Play_100, 100, 0},
    {EQuest_GameTamago_Point_10000, 0, 10000},
    {EQuest_GameTamago_Point_20000, 0, 20000},
    {EQuest_GameTamago_Point_30000, 0, 30000},
    {EQuest_GameTamago_Point_40000, 0, 40000},
    {EQuest_GameTamago_Point_50000, 0, 50000},
};

// Returns null, with nothing shown, when the dialog cannot be made.
GenericDialog* showDialog(const DialogData& row) {
  GenericDialog* dialog = GenericDialog::create(row);
  if (dialog) dialog->show();
  return dialog;
}

}  // namespace

// The next scene is made before anything is torn down, so a failure returns false with the reader
// and the running scene still in place.
bool miniGameTamagoScene::openBoilScene() {
  engine::Scene* next = BoilScene::createScene(0, true);
  if (!next) return false;
  IFGUIReader::destroyInstance();
  SceneChange::replace(next);
  return true;
}

void miniGameTamagoScene::onTitleBack() {
  AudioManager* audio = AudioManager::getInstance();
  audio->playSe(kSeCancel);
  audio->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  openBoilScene();
}

void miniGameTamagoScene::onTitlePlay() {
  if (SaveData::getInstance()->getMiniGameHeart() <= 0) {
    showDialog(DialogContent::kHeartsEmpty);
    return;
  }
  if (mBusy) return;
  AudioManager::getInstance()->playSe(kSePlay);
  // Held from here until the ready callback in startPlay, through both fades. Meanwhile the play,
  // ranking, help and heart buttons do not start their actions.
  mBusy = true;
  mTitle.startAction();
  runLater(kPlayDelay, [this] {
    ui::Widget* title = mTitle.getLayout();
    // Without a layout there is nothing to fade, so the game starts straight after the delay. With
    // one, startPlay runs about 1.01 + 0.16 = 1.17 seconds after the tap.
    if (!title) return startPlay();
    title->setOpacity(255);
    title->runAction(Sequence::create(FadeTo::create(kFade, 0), CallFunc::create([this] { startPlay(); })));
    mTitle.setChildFadeOut();
  });
}

// Swaps the title for the play screen and resets the per-game values before the state machine may
// build a stage. Reached from onTitlePlay with mBusy still set.
void miniGameTamagoScene::startPlay() {
  mTitle.setVisible(false);
  // The fade in onTitlePlay ended at opacity 0. Restoring it while the title is hidden lets a
  // later setVisible(true) show it again.
  if (ui::Widget* title = mTitle.getLayout()) title->setOpacity(255);
  mPlay.setVisible(true);
  mPlay.setStart();
  mLives = kLivesPerGame;
  mChances = kChances;
  // A pulse left running by the last game would keep its scale into this one.
  stopChancePulse();
  mPlay.setOtasukeCnt(kChances);
  mStage.initGame();
  mScore.initScore(&mStage);
  // The play is counted at the start, so a game that is abandoned still counts towards the play
  // quests in checkGameQuest.
  SaveData::getInstance()->addMiniGameCunt(1);
  // The stage count starts from zero and the display from one: a count of 0 shows as stage 1.
  mPlay.setDisplayStage(mStage.getStageCnt() + 1);
  ui::Widget* play = mPlay.getLayout();
  // The state leaves the title only when this runs at the end of the fade-in, so no stage is built
  // while the screen is still appearing. It also releases mBusy.
  auto ready = CallFunc::create([this] {
    mState = kBuildStage;
    mBusy = false;
  });
  if (!play) {
    runAction(ready);
    return;
  }
  play->setOpacity(0);
  play->runAction(Sequence::create(FadeTo::create(kFade, 255), ready));
  mPlay.setChildFadeIn();
}

void miniGameTamagoScene::onTitleRanking() {
  if (!mBusy) {
    AudioManager::getInstance()->playSe(kSeDecide);
    PlatformIF::LobiIF::showLobiRanking();
  }
  // Tracked even when mBusy kept the ranking from opening.
  GoogleAnalytics::trackButtonEvent(kEventRanking);
}

void miniGameTamagoScene::onTitleHelp() {
  if (mBusy) return;
  // Made on the first tap and reused. If creation fails the pointer stays null, so the next tap
  // tries again.
  if (!mHelpDialog) {
    mHelpDialog = miniTamagoHelpDialog::create();
    if (!mHelpDialog) return;
  }
  mHelpDialog->show(kHelpPop);
}

// Offers a full heart refill for bills. The tap is tracked before any check, so taps that end at
// the hearts-full notice are counted too.
void miniGameTamagoScene::onTitleHeart() {
  GoogleAnalytics::trackButtonEvent(kEventHeart);
  if (mBusy) return;
  SaveData* save = SaveData::getInstance();
  if (save->getMiniGameHeart() >= SaveData::kMiniGameHeartMax) {
    showDialog(DialogContent::kHeartsFull);
    return;
  }
  GenericDialog* ask = GenericDialog::create(DialogContent::kHeartsRecoverAsk);
  if (!ask) return;
  ask->setCallback([this](DialogButton button) {
    if (button != DialogButton_Yes) return;
    SaveData* save = SaveData::getInstance();
    // The balance is read when Yes is answered, not when the question opens. With 10 bills the
    // refill goes through and leaves 0; with 9 the player gets the shortage dialog instead.
    if (save->getMoney() >= kRefillBills) {
      save->delMoney(kRefillBills);
      mTitle.setRecovery();
      AudioManager::getInstance()->playSe(kSePlay);
      showDialog(DialogContent::kHeartsRecovered);
      return;
    }
    GenericDialog* shortOf = GenericDialog::create(DialogContent::kBillsShort);
    if (!shortOf) return;
    shortOf->setIsCloseAction(false);
    // The button is ignored: any answer to the shortage dialog leads to the offer wall.
    shortOf->setCallback([this](DialogButton) { showOfferWall(); });
    shortOf->show();
    AudioManager::getInstance()->playSe(kSeShort);
  });
  ask->show();
}

// One dialog serves every visit. Its callback is set once at creation, while the event and type
// are set again before each show.
void miniGameTamagoScene::showOfferWall() {
  if (!mTapjoyDialog) {
    mTapjoyDialog = TapjoyDialog::create();
    if (!mTapjoyDialog) return;
    mTapjoyDialog->setCallback([this] { onOfferWallFinished(); });
  }
  mTapjoyDialog->setDirectPlayEvent(kOfferEvent);
  mTapjoyDialog->setTapjoyType(ETapjoyType_ShortOfMoney);
  mTapjoyDialog->show(kOfferPop);
}

void miniGameTamagoScene::onOfferWallFinished() {
  GenericDialog* notice = GenericDialog::create(DialogContent::kOfferWallNotice);
  if (!notice) return;
  notice->setCallback([notice](DialogButton) {
    // With nothing pending there is nothing to credit, and the notice keeps its default closing
    // behaviour.
    if (SaveData::getInstance()->getTapjoyMoney() <= 0) return;
    notice->setIsCloseAction(false);
    // Only what fits under the bill cap is credited; the rest stays pending for later.
    const int credit = OfferWallCredit::creditPending();
    // Zero is possible even with bills pending, when the balance already sits at the cap. No sound
    // or credit dialog follows then.
    if (credit == 0) return;
    AudioManager::getInstance()->playSe(kSeCredit);
    if (GenericDialog* credited = GenericDialog::create(DialogContent::kOfferWallBills)) {
      credited->setColor(kRed);
      // The message shows the amount actually credited, which can be less than what was pending.
      credited->replaceMessage("%d", std::to_string(credit));
      credited->show();
    }
  });
  notice->show();
}

void miniGameTamagoScene::onResultOk() {
  AudioManager* audio = AudioManager::getInstance();
  audio->stopLoopSe();
  audio->playSe(kSeDecide);
  mTitle.setVisible(true);
  mResult.setVisible(false);
  // The scene passes itself as the callback, and the ranking rows come back through
  // onResultRanking, one slot per call.
  PlatformIF::LobiIF::getLobiRanking(this);
  checkGameQuest();
}

void miniGameTamagoScene::onResultOsusume() {
  AudioManager* audio = AudioManager::getInstance();
  audio->stopLoopSe();
  audio->playSe(kSeDecide);
  PlatformIF::AdvertisementIF::showAdvertisement();
  GoogleAnalytics::trackButtonEvent(kEventOsusume);
}

void miniGameTamagoScene::onShareTwitter() {
  if (!mShareReady) return;
  AudioManager::getInstance()->stopLoopSe();
  // One flag gates both share buttons, so a Twitter and a LINE post cannot overlap. The matching
  // finish callback sets it again.
  mShareReady = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postTwitterScreenShot(this, std::string(kTweetText) + " " + kTwitterPage);
}

void miniGameTamagoScene::onShareLine() {
  if (!mShareReady) return;
  AudioManager::getInstance()->stopLoopSe();
  mShareReady = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postLineScreenShot(this);
}

void miniGameTamagoScene::onTweetFinised(bool ok) {
  // Reopened on failure as well, otherwise one failed post would block sharing for good.
  mShareReady = true;
  // The dialog is opened from an action on the scene rather than inside the platform's callback.
  if (ok) runAction(CallFunc::create([] { showDialog(DialogContent::kPosted); }));
}

void miniGameTamagoScene::onLineFinised(bool) {
  mShareReady = true;
}

void miniGameTamagoScene::onResultRanking(int slot, bool self, std::string name, std::string score,
                                          std::string rank, std::string icon) {
  mTitle.setRankingData(slot, self, name, score, rank, icon);
}

// Queues each quest whose conditions are met, then shows the first; onQuestClosed walks through
// the rest. With 30 plays and a high score of 12000, the unconditional row, the 10 and 25 play
// rows and the 10000 point row qualify, provided isShowClearDialog holds for them.
void miniGameTamagoScene::checkGameQuest() {
  SaveData* save = SaveData::getInstance();
  const int plays = save->getMiniGameCunt();
  const int hiScore = save->getMiniGameHiScore();
  for (const auto& row : kGameQuests) {
    if (!Quest::isShowClearDialog(row.quest) || plays < row.plays || hiScore < row.hiScore) continue;
    Quest::setIsAchieveQuest(row.quest, true);
    mAchieved.push_back(row.quest);
  }
  if (mAchieved.empty()) return;
  if (mQuestIndex >= mAchieved.size()) mQuestIndex = 0;
  Quest::setIsAchieveQuest(mAchieved[mQuestIndex], true);
  showQuest();
}

// Needs mQuestIndex to be inside mAchieved; both callers make sure of that first. An existing
// dialog is laid out again for the next quest instead of making another.
void miniGameTamagoScene::showQuest() {
  const EQuest quest = mAchieved[mQuestIndex];
  if (mQuestDialog) {
    mQuestDialog->initLayout(quest, true, true, true);
  } else {
    mQuestDialog = QuestDialog::create(quest, true, true, true);
    // The queue and index are kept on failure, so the next checkGameQuest with this scene picks up
    // at the same quest.
    if (!mQuestDialog) return;
  }
  mQuestDialog->setCallback([this](QuestDialogButton button) {
    if (button == QuestDialogButton_Close) onQuestClosed();
  });
  mQuestDialog->show(kQuestPop);
}

// Moves to the next queued quest, or ends the run. With three queued the index goes 0, 1, 2;
// closing the third makes it 3, which empties the queue and resets the index for the next check.
void miniGameTamagoScene::onQuestClosed() {
  ++mQuestIndex;
  if (mQuestIndex >= mAchieved.size()) {
    // The dialog closes itself once this answer returns.
    mQuestDialog->setIsCloseAction(true);
    mAchieved.clear();
    mQuestIndex = 0;
    return;
  }
  // Another quest follows in this same dialog, so it must not close itself after this answer.
  mQuestDialog->setIsCloseAction(false);
  runLater(kQuestGap, [this] {
    // Checked again because the queue may have changed during the gap.
    if (mQuestIndex < mAchieved.size()) showQuest();
  });
}
