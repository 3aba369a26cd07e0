/*
 * Fills the result screen and animates the payout. initResult() does the lasting work at once,
 * storing a new high score, adding the coins and saving, so what follows is display only.
 * setStatus(1) and setPlusCoin(true) then start the count and the pop-up, and update() advances
 * both. mCountSoundOn records that this screen started the looping sound, so it is stopped by
 * whichever comes first, the end of the count or hiding the screen.
 */
#include "game/minigames/miniGameTamagoResult.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/platform/LobiIF.h"
#include "game/ui/AudioManager.h"

using namespace engine;

namespace {

constexpr const char* kStage = "stage";
constexpr const char* kPoint = "point";
constexpr const char* kBest = "best";
constexpr const char* kResultCoin = "result_coin";
constexpr const char* kShare = "share";
constexpr const char* kAmount = "amountdisp_coin";
constexpr const char* kPlus = "pluscoin";
constexpr const char* kKousin = "game_result_best_kousin";
constexpr const char* kBestLabels[] = {"game_result_best_ten", "game_result_best_top"};
constexpr const char* kStageLabel = "game_result_stage_00";
// The index is the stage's digit count less one, as chosen in setDispStage().
constexpr const char* kStageSuffixes[] = {"game_result_stage_01_1keta", "game_result_stage_01_10keta",
                                          "game_result_stage_01_100keta"};
// The index is the place where the sign stands, with 0 for the ones place.
constexpr const char* kPlusSigns[] = {"amountdisp_pluscoin_1_plus",     "amountdisp_pluscoin_10_plus",
                                      "amountdisp_pluscoin_100_plus",   "amountdisp_pluscoin_1000_plus",
                                      "amountdisp_pluscoin_10000_plus", "amountdisp_pluscoin_100000_plus"};
constexpr SeType kSeCoinCount = static_cast<SeType>(5);
constexpr SeType kSeNoRecord = static_cast<SeType>(40);
constexpr SeType kSeRecord = static_cast<SeType>(41);

// Pop-up: rises from 19 to 42 over 300 ms, stands until 800 ms, rises to 65 and fades by 1100 ms.
constexpr float kPopInMs = 300;
constexpr float kPopOutStartMs = 800;
constexpr float kPopEndMs = 1100;
constexpr float kPopY = 19;
constexpr float kPopRise = 23;

void setZ(Node* node, int z) {
  if (node) node->setLocalZOrder(z);
}

void setZOfChildren(Node* node, int z) {
  if (!node) return;
  node->setLocalZOrder(z);
  for (Node* child : node->getChildren()) child->setLocalZOrder(z);
}

}  // namespace

void miniGameTamagoResult::setLayout(ui::Widget* layout) {
  mLayout = layout;
  setZ(child("game_result_ok"), 1);
  setZ(child("game_result_osusume"), 1);
  setZ(child("result_bg"), 2);
  setZOfChildren(group(kStage), 3);
  setZOfChildren(group(kPoint), 4);
  // This has to follow the call above, which puts the same child at 4 along with the rest of its
  // group.
  setZ(group(kPoint) ? group(kPoint)->getChildByName("game_result_ten") : nullptr, 5);
  setZOfChildren(group(kBest), 6);
  setZ(child(kKousin), 7);
  setZOfChildren(group(kResultCoin), 8);
  setZOfChildren(group(kShare), 9);
  Node* amount = group(kAmount);
  setZ(amount, 10);
  if (amount) {
    // Every child gets 12 first; the background and the plus group are then moved below and above
    // the digits.
    for (Node* node : amount->getChildren()) node->setLocalZOrder(12);
    setZ(amount->getChildByName("amountdisp_coin_bg"), 11);
    setZOfChildren(amount->getChildByName(kPlus), 13);
  }
  mScoreDigits = miniGameTamagoDigits(
      group(kPoint), {"game_result_ten_1_%d", "game_result_ten_10_%d", "game_result_ten_100_%d",
                      "game_result_ten_1000_%d", "game_result_ten_10000_%d", "game_result_ten_100000_%d"});
  // The first pattern is the ones place here although its name says 100, so the names run two
  // powers of ten ahead of the digits they show.
  mBestDigits =
      miniGameTamagoDigits(group(kBest), {"amountdisp_coin_100_%d_0", "amountdisp_coin_1000_%d_0",
                                          "amountdisp_coin_10000_%d_0", "amountdisp_coin_100000_%d_0",
                                          "amountdisp_coin_1000000_%d_0", "amountdisp_coin_10000000_%d_0"});
  // This table is listed from the left for showFromLeft(), unlike the others, which start at the
  // ones place.
  mStageDigits = miniGameTamagoDigits(
      group(kStage), {"game_result_stagenum_10_%d", "game_result_stagenum_%d", "game_result_stagenum_%d_0"});
  mHeldDigits =
      miniGameTamagoDigits(amount, {"amountdisp_coin_1_%d", "amountdisp_coin_10_%d", "amountdisp_coin_100_%d",
                                    "amountdisp_coin_1000_%d", "amountdisp_coin_10000_%d",
                                    "amountdisp_coin_100000_%d", "amountdisp_coin_1000000_%d"});
  mWonDigits = miniGameTamagoDigits(
      group(kResultCoin), {"game_result_coin_1_%d", "game_result_coin_10_%d", "game_result_coin_100_%d",
                           "game_result_coin_1000_%d", "game_result_coin_10000_%d"});
  mPlusDigits = miniGameTamagoDigits(
      amount ? amount->getChildByName(kPlus) : nullptr,
      {"amountdisp_pluscoin_1_%d", "amountdisp_pluscoin_10_%d", "amountdisp_pluscoin_100_%d",
       "amountdisp_pluscoin_1000_%d", "amountdisp_pluscoin_10000_%d"});
}

Node* miniGameTamagoResult::child(const char* name) const {
  return mLayout ? mLayout->getChildByName(name) : nullptr;
}

Node* miniGameTamagoResult::group(const char* name) const {
  return child(name);
}

void miniGameTamagoResult::setVisible(bool visible) {
  if (!mLayout) return;
  mLayout->setVisible(visible);
  for (Node* node : mLayout->getChildren()) node->setVisible(visible);
  // The count sound belongs to this screen: it must not go on over the title.
  if (!visible && mCountSoundOn) {
    // The flag keeps hiding this screen from stopping a loop that it did not start.
    AudioManager::getInstance()->stopLoopSe();
    mCountSoundOn = false;
  }
}

void miniGameTamagoResult::initResult(int score, int stage) {
  mScore = std::max(score, 0);
  mStage = stage;
  SaveData* save = SaveData::getInstance();
  // The balance is read before addCoin() below, because the count-up starts from the old amount.
  mCoinsBefore = save->getCoin();
  setDispScore(mScore);
  AudioManager* audio = AudioManager::getInstance();
  // The comparison is strict, so equalling the best score is no record and sends nothing to the
  // ranking.
  if (save->getMiniGameHiScore() < mScore) {
    save->setMiniGameHiScore(mScore);
    audio->playSe(kSeRecord);
    PlatformIF::LobiIF::sendLobiRanking(mScore);
    setBest();
  } else {
    audio->playSe(kSeNoRecord);
    setBestScore(save->getMiniGameHiScore());
  }
  setDispCoin(mCoinsBefore);
  setDispResultCoin(0);
  setDispAmountdisp(coinsWon());
  mCoinsCounted = 0;
  // Coins are paid before any animation, so leaving the screen early loses none. The division
  // drops the rest: 1250 points pay 12 coins.
  save->addCoin(coinsWon());
  save->Save();
  setDispStage(stage);
  setAmountdispCoin(false);
  setPlusCoin(false);
  setShareVisible(false);
  // Status 0 holds update() back until the coin window is open; the pop-up clock restarts so that
  // a second game gets a full pop-up.
  mStatus = 0;
  mPopupRunning = false;
  mPopupClock = 0;
}

void miniGameTamagoResult::setDispScore(int score) {
  mScoreDigits.show(score, true);
}

void miniGameTamagoResult::setBest() {
  // This hides the labels together with the digits, which is why setBestScore() turns the labels
  // on again.
  if (Node* best = group(kBest)) {
    for (Node* node : best->getChildren()) node->setVisible(false);
  }
  if (Node* kousin = child(kKousin)) kousin->setVisible(true);
}

void miniGameTamagoResult::setBestScore(int score) {
  Node* best = group(kBest);
  mBestDigits.hide();
  for (const char* name : kBestLabels) {
    if (Node* label = best ? best->getChildByName(name) : nullptr) label->setVisible(true);
  }
  if (Node* kousin = child(kKousin)) kousin->setVisible(false);
  mBestDigits.show(score, true);
}

void miniGameTamagoResult::setDispStage(int stage) {
  Node* group = child(kStage);
  if (!group) return;
  if (Node* label = group->getChildByName(kStageLabel)) label->setVisible(true);
  // Stage 7 picks suffix 0, stage 12 picks 1 and stage 100 picks 2; the loop hides the other two.
  const int suffix = stage >= 100 ? 2 : stage >= 10 ? 1 : 0;
  for (int k = 0; k < 3; ++k) {
    if (Node* label = group->getChildByName(kStageSuffixes[k])) label->setVisible(k == suffix);
  }
  mStageDigits.showFromLeft(stage);
}

void miniGameTamagoResult::setDispCoin(int coins) {
  // The table has seven places, and show() drops what lies beyond them: without the cap, 10000005
  // would read 0000005.
  mHeldDigits.show(std::min(coins, kCoinShownMax), false);
}

void miniGameTamagoResult::setDispResultCoin(int coins) {
  mWonDigits.show(coins, false);
}

void miniGameTamagoResult::setDispAmountdisp(int coins) {
  Node* amount = child(kAmount);
  Node* plus = amount ? amount->getChildByName(kPlus) : nullptr;
  if (!plus) return;
  // The sign moves with the length of the number, so the one from an earlier result has to be
  // hidden first.
  for (const char* name : kPlusSigns) {
    if (Node* sign = plus->getChildByName(name)) sign->setVisible(false);
  }
  mPlusDigits.show(coins, false);
  // The sign takes the place above the highest digit: 37 has width 2, and index 2 is the hundreds
  // sign. The limit of 5 is the last index of the array.
  const int sign = std::min(miniGameTamagoDigits::width(coins), 5);
  if (Node* node = plus->getChildByName(kPlusSigns[sign])) node->setVisible(true);
}

void miniGameTamagoResult::setAmountdispCoin(bool visible) {
  if (Node* amount = child(kAmount)) amount->setVisible(visible);
}

void miniGameTamagoResult::setPlusCoin(bool visible) {
  Node* amount = child(kAmount);
  if (Node* plus = amount ? amount->getChildByName(kPlus) : nullptr) plus->setVisible(visible);
  // Hiding leaves the pop-up and sound flags as they are; initResult() resets the former and
  // setVisible(false) the latter.
  if (!visible) return;
  mPopupRunning = true;
  AudioManager::getInstance()->playLoopSe(kSeCoinCount);
  mCountSoundOn = true;
}

void miniGameTamagoResult::setShareVisible(bool visible) {
  for (const char* name : {kShare, "game_result_osusume", "game_result_ok"}) {
    if (Node* node = child(name)) node->setVisible(visible);
  }
}

void miniGameTamagoResult::update(float dt) {
  if (mStatus == 0) return;
  // The step is per call and ignores dt; the last one is cut short, so 12 coins count as 8, 12.
  mCoinsCounted = std::min(mCoinsCounted + kCountStep, coinsWon());
  // With no coins won this holds on the first counting update, so the loop ends almost as soon as
  // it starts.
  if (mCoinsCounted >= coinsWon() && mCountSoundOn && mLayout && mLayout->isVisible()) {
    AudioManager::getInstance()->stopLoopSe();
    mCountSoundOn = false;
  }
  setDispCoin(mCoinsBefore + mCoinsCounted);
  setDispResultCoin(mCoinsCounted);
  if (!mPopupRunning) return;
  mPopupClock += dt * 1000.0f;
  // At 150 ms d is 0.5, which gives y 30.5 and opacity 127. From 300 to 800 ms no branch runs, so
  // the pop-up rests where the last rising frame put it.
  if (mPopupClock < kPopInMs) {
    const float d = mPopupClock / kPopInMs;
    placePopup(kPopY + kPopRise * d, static_cast<int>(255 * d));
  } else if (mPopupClock >= kPopOutStartMs && mPopupClock < kPopEndMs) {
    // Dividing by kPopInMs works because the way out also lasts 300 ms; a change to either end of
    // it needs its own divisor.
    const float d = (mPopupClock - kPopOutStartMs) / kPopInMs;
    placePopup(kPopY + kPopRise + kPopRise * d, static_cast<int>(255 * (1 - d)));
  } else if (mPopupClock >= kPopEndMs) {
    // A frame can jump past the end, so the final position and full transparency are set outright.
    placePopup(kPopY + 2 * kPopRise, 0);
    mPopupRunning = false;
  }
}

void miniGameTamagoResult::placePopup(float y, int opacity) const {
  Node* amount = child(kAmount);
  Node* plus = amount ? amount->getChildByName(kPlus) : nullptr;
  if (!plus) return;
  // widgets() returns a fresh list, so adding the signs does not touch the digit table. Hidden
  // widgets are moved too, which keeps the whole row aligned.
  std::vector<Node*> nodes = mPlusDigits.widgets();
  for (const char* name : kPlusSigns) {
    if (Node* sign = plus->getChildByName(name)) nodes.push_back(sign);
  }
  for (Node* node : nodes) {
    node->setPositionY(y);
    node->setOpacity(static_cast<uint8_t>(opacity));
  }
}
