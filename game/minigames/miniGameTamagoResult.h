#pragma once

#include "game/minigames/miniGameTamagoDigits.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// 0 waiting for the coin window, 1 counting the coins up.
using miniGameResultStart = int;

// The memory game's result screen over the result layout: score, best score or the new-record banner,
// stage reached, coins won and held with a count-up, and the plus-coins pop-up.
class miniGameTamagoResult {
 public:
  static constexpr int kCountStep = 8;
  static constexpr int kCoinShownMax = 9999999;
  static constexpr int kCoinsPerPoint = 100;  // one coin per this many points

  void setLayout(engine::ui::Widget* layout);
  engine::ui::Widget* getLayout() const { return mLayout; }
  // The layout and each of its direct children; hiding also stops the coin count's looping sound.
  void setVisible(bool visible);
  // Shows the game's score and stage, keeps a new high score (submitting it to the ranking), pays
  // score / 100 coins and saves; the coin count waits for setStatus(1).
  void initResult(int score, int stage);
  void setDispScore(int score);
  // The new-record banner in place of the best score.
  void setBest();
  void setBestScore(int score);
  void setDispStage(int stage);
  void setDispCoin(int coins);
  void setDispResultCoin(int coins);
  void setDispAmountdisp(int coins);
  void setAmountdispCoin(bool visible);
  // Shows the plus-coins pop-up and starts the looping count sound; hides it.
  void setPlusCoin(bool visible);
  void setShareVisible(bool visible);
  void setStatus(miniGameResultStart status) { mStatus = status; }
  miniGameResultStart getStatus() const { return mStatus; }
  int getCoinsCounted() const { return mCoinsCounted; }
  bool isPopupRunning() const { return mPopupRunning; }
  // The count-up and the pop-up, dt in seconds.
  void update(float dt);

 private:
  engine::Node* child(const char* name) const;
  engine::Node* group(const char* name) const;
  int coinsWon() const { return mScore / kCoinsPerPoint; }
  // Every plus sign and plus-coins digit, at y and opacity.
  void placePopup(float y, int opacity) const;

  engine::ui::Widget* mLayout = nullptr;
  miniGameResultStart mStatus = 0;
  int mScore = 0;
  int mStage = 0;
  int mCoinsBefore = 0;
  int mCoinsCounted = 0;
  bool mPopupRunning = false;
  float mPopupClock = 0;
  bool mCountSoundOn = false;
  miniGameTamagoDigits mScoreDigits;
  miniGameTamagoDigits mBestDigits;
  miniGameTamagoDigits mStageDigits;
  miniGameTamagoDigits mHeldDigits;
  miniGameTamagoDigits mWonDigits;
  miniGameTamagoDigits mPlusDigits;
};
