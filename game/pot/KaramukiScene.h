#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/app/BaseLayer.h"
#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/pot/KaramukiEgg.h"
#include "game/pot/PotType.h"

namespace engine {
class Event;
class Label;
class Layer;
class Menu;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class SaveDataBoilEgg;
class ShellSprite;

// The peeling screen: a done egg from the pot, covered by a shell of 49 pieces that the player rubs or
// taps away (or blows off with a peel bomb). When few pieces are left the rest burst, the character inside
// is revealed, its price is counted up in coins and it joins the holdings; the egg leaves the pot and the
// screen goes back to the boiling screen, to the pot screen for a pot event, or to a new pot's comic.
// Frame by frame it runs one step of a state machine (steps 0 to 22).
class KaramukiScene : public BaseLayer, public PlatformIF::TweetCallback, public PlatformIF::LineCallback {
 public:
  // Where the screen goes when it is done.
  enum class Exit { None, Boil, Pot, Theater };

  static constexpr int kHelpTag = 501;
  static constexpr const char* kResultLayout = "Scene/karamuki/brindo2_karamuki_1.json";
  static constexpr const char* kBonusLayout = "common/event/brindo2_billget.json";
  static constexpr const char* kBonusTimelines = "brindo2_billget.json";

  // A scene holding a peeling screen for the egg; null for a null egg.
  static engine::Scene* createScene(SaveDataBoilEgg* egg);
  // The screen for the egg (owned by the save data); null for a null egg.
  static KaramukiScene* create(SaveDataBoilEgg* egg);
  // Forgets the face picture it used, lets go of the pieces and withdraws itself from the post holders.
  ~KaramukiScene() override;

  void onEnter() override;
  void update(float dt) override;

  // The bomb button: the next frame spends a peel bomb.
  void onClickAutoKaramuki(engine::Ref* sender);
  // Share buttons: a screenshot post, one at a time.
  void onClickTwitter(engine::Ref* sender);
  void onClickLine(engine::Ref* sender);
  void onTweetFinised(bool success) override;
  void onLineFinised(bool success) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

  // Whole-shell pictures by egg kind (kinds 1 to 7; any other kind gets the first picture).
  std::string getNormalShell() const;
  std::string getRareShell() const;
  // Shows the help hint pulsing, or hides it.
  void sethelpVisible(bool visible);

  // Frames to wait after the burst before the reveal.
  int getAnimSeqCounter() const;
  // Tumbles the egg for a lying character; true when it did.
  bool runRotateAction();
  // The comic of the current boiling pot (1 to 9; any other pot gives 0).
  int getTheaterKind() const;
  // Characters held of the current boiling pot on side 0 (front) or 1 (hidden); 0 for another side.
  int getTotalMubboNumByPot(EPotType side) const;
  // The holdings of the current boiling pot on all sides reach n.
  bool checkMubboNum(int n) const;

  int getStep() const { return mStep; }
  bool isEasy() const { return mEasy; }
  bool isHiddenSet() const { return mHiddenSet; }
  bool hasSoftBonus() const { return mSoftBonus; }
  int getPrice() const { return mPrice; }
  int getBonusBills() const { return mBonusBills; }
  bool isShareEnabled() const { return mShareEnabled; }
  // The egg record until the reward removes it, then null.
  SaveDataBoilEgg* getEgg() const { return mEgg; }
  const KaramukiEgg& getEggCopy() const { return mEggCopy; }
  // The pieces still on the egg (all of them once the burst has thrown the rest).
  const std::vector<ShellSprite*>& getPieces() const { return mPieces; }
  Exit getExit() const { return mExit; }
  // The pot side or the comic episode of the way out.
  int getExitArg() const { return mExitArg; }

 private:
  explicit KaramukiScene(SaveDataBoilEgg* egg);
  // A picture name or label text with one number.
  static std::string numberText(const char* pattern, int n);
  bool initWithEgg();
  void chooseModes();
  void initLayer();
  void initLayer2();
  // The bill-bonus window; false when its layout has no OK button, so the reward goes on at once.
  bool showBonus();
  bool checkQuest();

  // The pot events the reward opens: a pot completed, the first hidden pot, a new pot.
  struct PotEvents {
    bool complete = false;
    bool firstHiddenPot = false;
    bool newPot = false;
  };
  PotEvents checkPotEvents() const;
  // The three ways out.
  void goBoilScene();
  void goPotScene(EPotType side);
  void goTheaterScene(int kind);

  void runAnimYuge();
  void runAnimBouncingEgg();
  void runAnimSoftBouncingEgg();
  void runAnimShake();
  void runAnimRotate90();
  void runAnimRotate180();
  // The egg's bounce after the burst: the high one for a soft-boiled bonus on an upright character.
  void runBounce();
  void burstPieces();
  void runExplosion();
  void showPricePopup(engine::Node* plate, engine::Label* label, int amount,
                      const std::function<void()>& done);

  void step0();
  void step1();
  void step2();
  void step3();
  void step4();
  void step5();
  void step6();
  void step7();
  void step8();
  void step9();
  void step10();
  void step12();
  void step13();
  void stepWait();
  void step15();
  void step16();
  void step17();
  void step18();
  void step19();
  void step20();
  void step21();

  SaveDataBoilEgg* mEgg;
  KaramukiEgg mEggCopy;
  engine::Layer* mShadowLayer = nullptr;
  engine::Layer* mBombLayer = nullptr;
  engine::Menu* mBombMenu = nullptr;
  engine::Label* mBombCountLabel = nullptr;
  engine::Layer* mSparkleLayer = nullptr;
  engine::Sprite* mCoinPlate = nullptr;
  engine::Label* mCoinLabel = nullptr;
  engine::Menu* mPotMenu = nullptr;
  engine::Node* mBonusLayer = nullptr;
  engine::Label* mBillLabel = nullptr;
  bool mTouched = false;
  bool mMoved = false;
  engine::Vec2 mTouchPoint;
  engine::Vec2 mTouchDelta;
  bool mBombUsed = false;
  bool mHiddenSet = false;
  bool mSoftBonus = false;
  int mPrice = 0;
  int mRemaining = 0;
  int mBonusBills = 0;
  bool mBonusCredited = false;
  bool mHasEvent = false;
  bool mNewPotEvent = false;
  int mStep = 0;
  int mCounter = 0;
  bool mBombRequested = false;
  int mCountUpFrames = 0;
  engine::Layer* mEggGroupLayer = nullptr;
  engine::Sprite* mInsideSprite = nullptr;
  float mWobbleAnchorX = 0;
  bool mWobbleReady = true;
  bool mShareEnabled = true;
  bool mInTutorial = false;
  std::vector<ShellSprite*> mPieces;
  bool mEasy = false;
  std::string mFaceImage;
  Exit mExit = Exit::None;
  int mExitArg = 0;
};
