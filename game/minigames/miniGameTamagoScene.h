#pragma once

#include <string>
#include <vector>

#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/minigames/miniGameTamagoPlay.h"
#include "game/minigames/miniGameTamagoResult.h"
#include "game/minigames/miniGameTamagoScore.h"
#include "game/minigames/miniGameTamagoStage.h"
#include "game/minigames/miniGameTamagoTitle.h"
#include "game/platform/LineCallback.h"
#include "game/platform/LobiCallback.h"
#include "game/platform/TweetCallback.h"

namespace engine {
class Event;
class FiniteTimeAction;
class MenuItemImage;
class Scene;
class TimelineAction;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine
class QuestDialog;
class TapjoyDialog;
class miniGameTamagooEgg;
class miniGameTamagooEggEffect;
class miniGameTamagooEggEffectShadow;
class miniTamagoHelpDialog;

// The egg memory game: its title (hearts, ranking, help), the pairs game from stage build through
// memorising, play, misses and game over, and the result that pays score / 100 coins. One layout holds the
// three screens, switched by visibility; the play state machine runs on the frame tick.
class miniGameTamagoScene : public BaseLayer,
                            public PlatformIF::TweetCallback,
                            public PlatformIF::LineCallback,
                            public PlatformIF::LobiCallback {
 public:
  static constexpr const char* kLayoutFile = "Scene/miniGameTamago/json/brindo2_gameplay_1.json";
  static constexpr const char* kTimelineFile = "brindo2_gameplay_1.json";
  static constexpr const char* kShadeImage =
      "Scene/miniGameTamago/brindo2_game_shade/brindo2_game_shade0.png";
  static constexpr const char* kShadePlist =
      "Scene/miniGameTamago/brindo2_game_shade/brindo2_game_shade0.plist";
  static constexpr const char* kShadeConfig =
      "Scene/miniGameTamago/brindo2_game_shade/brindo2_game_shade.ExportJson";
  static constexpr int kLivesPerGame = 3;
  static constexpr int kChances = 3;
  static constexpr float kDropTime = 0.5f;
  static constexpr float kFlyTime = 0.5f;
  static constexpr float kMissDelay = 0.3f;
  static constexpr float kMatchDelay = 0.1f;
  static constexpr int kSeeThrough = 100;
  static constexpr float kDropHeight = 1336;

  // Play states.
  enum EState {
    kTitle = 0,
    kBuildStage,
    kDropping,
    kStartMemorise,
    kMemorise,
    kStartBanner,
    kArmEggs,
    kPlaying,
    kGameOver,
    kOpenResult,
    kResult,
  };

  static engine::Scene* createScene();
  // Null when the base layer or the layout cannot be made.
  static miniGameTamagoScene* create();
  ~miniGameTamagoScene() override;
  using BaseLayer::init;
  bool init() override;
  void onExit() override;
  void update(float dt) override;

  // Touch-began handler of every egg; always claims.
  bool touchButton(engine::Touch* touch, engine::Event* event);
  // True when no pair is resolving, at most one egg is open and no chance reveal shows.
  bool chkOtasukeTamago() const;
  // The game-over sequence after the last life.
  void gameEnd();
  // Achieves the memory-game quests that the play count and high score have reached and shows them.
  void checkGameQuest();

  void onTweetFinised(bool ok) override;
  void onLineFinised(bool ok) override;
  void onResultRanking(int slot, bool self, std::string name, std::string score, std::string rank,
                       std::string icon) override;

  // The buttons, as their touch ends run them.
  void onTitleBack();
  void onTitlePlay();
  void onTitleRanking();
  void onTitleHelp();
  void onTitleHeart();
  void onChance();
  void onStop();
  void onContinue();
  void onQuit();
  void onResultOk();
  void onResultOsusume();
  void onShareTwitter();
  void onShareLine();

  int getState() const { return mState; }
  int getLives() const { return mLives; }
  int getChances() const { return mChances; }
  bool isBusy() const { return mBusy; }
  bool isShareReady() const { return mShareReady; }
  bool isWipeRunning() const { return mIsWipeEggRunning; }
  const std::vector<miniGameTamagooEgg*>& getEggs() const { return mEggs; }
  const std::vector<miniGameTamagooEggEffect*>& getEffects() const { return mEffects; }
  const std::vector<engine::MenuItemImage*>& getHeartIcons() const { return mHeartIcons; }
  miniGameTamagoStage& getStage() { return mStage; }
  miniGameTamagoScore& getScore() { return mScore; }
  miniGameTamagoTitle& getTitle() { return mTitle; }
  miniGameTamagoPlay& getPlay() { return mPlay; }
  miniGameTamagoResult& getResult() { return mResult; }
  QuestDialog* getQuestDialog() const { return mQuestDialog; }
  TapjoyDialog* getTapjoyDialog() const { return mTapjoyDialog; }
  miniTamagoHelpDialog* getHelpDialog() const { return mHelpDialog; }
  // The point of egg slot i (0-based) in the block for `eggs` eggs.
  static engine::Vec2 eggPoint(int eggs, int i);

 protected:
  miniGameTamagoScene() = default;

 private:
  enum ETimeline {
    kTimelineOboete,
    kTimelineStart,
    kTimelineFinish,
    kTimelineMiss1,
    kTimelineMiss2,
    kTimelineMiss3,
    kTimelineCoin,
    kTimelineResult,
    kTimelineKousin,
    kTimelineCount
  };

  void wire(engine::ui::Widget* parent, const char* name, void (miniGameTamagoScene::*handler)());
  // Plays a timeline, made on first use with `end` as its end action (stopped and replayed afterwards).
  engine::TimelineAction* playTimeline(ETimeline which, const std::function<void()>& end);
  void stopTimeline(ETimeline which);
  void runLater(float delay, const std::function<void()>& then);
  void buildStage();
  void startMemorise();
  void updateMemorise(float dt);
  void armEggs();
  void openResult();
  void updateButtons();
  void clearField();
  void clearHeartIcons();
  void setShellOpacity(int opacity, bool skipOpen);
  int countOpen(int open) const;
  void resolveMatch(int tag);
  void resolveMiss();
  // Sends the egg of tag up and off the screen; at the top it is gone, and a stage whose last egg went
  // is cleared when clearsStage.
  void flyAway(miniGameTamagooEgg* egg, bool clearsStage);
  void stageClear();
  void redFlash();
  void startChancePulse();
  void stopChancePulse();
  void useChance();
  void resetToTitle();
  void startPlay();
  void showQuest();
  void onQuestClosed();
  void showOfferWall();
  void onOfferWallFinished();
  // Leave work that must run whichever way the scene goes: no late answer may reach it.
  void withdraw();
  static bool openBoilScene();

  bool mShareReady = true;
  std::vector<miniGameTamagooEgg*> mEggs;
  std::vector<miniGameTamagooEggEffectShadow*> mShadows;
  std::vector<miniGameTamagooEggEffect*> mEffects;
  int mLanded = 0;
  int mState = kTitle;
  float mMemoriseLeft = 0;
  miniGameTamagoStage mStage;
  miniGameTamagoScore mScore;
  int mLives = kLivesPerGame;
  std::vector<engine::MenuItemImage*> mHeartIcons;
  int mChances = kChances;
  miniGameTamagoPlay mPlay;
  miniGameTamagoTitle mTitle;
  miniGameTamagoResult mResult;
  engine::TimelineAction* mTimelines[kTimelineCount] = {};
  engine::ui::Widget* mChanceButton = nullptr;
  engine::ui::Widget* mStopButton = nullptr;
  engine::ui::Widget* mRoot = nullptr;
  bool mBusy = false;
  bool mIsWipeEggRunning = false;
  bool mChancePulsing = false;
  QuestDialog* mQuestDialog = nullptr;
  std::vector<EQuest> mAchieved;
  size_t mQuestIndex = 0;
  TapjoyDialog* mTapjoyDialog = nullptr;
  miniTamagoHelpDialog* mHelpDialog = nullptr;
};
