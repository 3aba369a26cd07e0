#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Layer.h"

namespace engine {
class Armature;
class Label;
class Sprite;
class Touch;
}  // namespace engine

// The navigator's animation states; each plays one movement of its armature.
enum ECharaState : int {
  ECharaState_Yoko,
  ECharaState_YokoSpeak,
  ECharaState_YokoSpin,
  ECharaState_YokoWalk,
  ECharaState_YokoToMae,
  ECharaState_YokoToFly,
  ECharaState_YokoToMochi,
  ECharaState_Mae,
  ECharaState_MaeSpeak,
  ECharaState_MaeToYoko,
  ECharaState_Mochi,
  ECharaState_MochiWait,
  ECharaState_MochiToYoko,
  ECharaState_MochiToFly,
  ECharaState_MochiSpeak,
  ECharaState_Fly,
  ECharaState_FlyWait,
  ECharaState_FlyToYoko,
  ECharaState_FlyToMochi,
  ECharaState_FlyTurn,
  ECharaState_FlyToHang,
  ECharaState_Hang,
  ECharaState_HangSpeak,
  ECharaState_HangWait,
  ECharaState_HangToFly,
  ECharaState_None,
};

// The mystery character of the boiling scene: one of five placements per visit, random per-frame moves
// between its animation states, a fly-off when touched, and now and then a line in a speech balloon chosen
// from the game state, the day's downloaded messages or "navi_char_msg.txt".
class NazoChara : public engine::Layer {
 public:
  enum EPattern : int {
    EPattern_Side,
    EPattern_Hang,
    EPattern_Mochi,
    EPattern_Egg,
    EPattern_Duck,
    EPattern_Max
  };
  static constexpr int kFullEggs = 15;

  // The navigator of a pot holding `eggCount` eggs.
  static NazoChara* create(int eggCount);

  int getPattern() const { return mPattern; }
  ECharaState getState() const { return mState; }
  // Where the ridden egg is and how it is turned (the egg-rider placement follows it every frame).
  void setEggData(const engine::Vec2& position, float rotation);
  // The balloon's x in the duck placement (the duck's x).
  void setFukidashiPosX(float x);
  // The duck turned: flips the balloon and its text between y skew 0 and 180.
  void changeFukidasiRotationSkewY();
  void startDuckSpeakAction();
  // Says the next message and then goes to `back`; an empty message goes to `back` at once. While a
  // balloon is up a new speech is not started (and no message is used up): the state just goes to `back`.
  void startSpeakAction(ECharaState back);
  bool isSpeaking() const { return mSpeaking; }
  // The first message the game state offers; "" when none is left.
  std::string getMessage();
  // Plays the state's movement and starts what the state does (a walk's timer, a speech, a fly wait).
  void updateState();
  // One frame of the side walk between x -85 and 85, turning at the ends.
  void updateYokoWalk(float dt);

  engine::Armature* getArmature() const { return mArmature; }
  engine::Sprite* getBalloon() const { return mBalloon; }
  engine::Label* getText() const { return mText; }

  // A random message, taken out of the list; "" for an empty list.
  static std::string selectMessage(std::vector<std::string>& list);
  // The key whose weight band a uniform draw falls in, walking the keys in ascending order; -1 for none.
  static int getHitRateMapKey(const std::map<int, float>& map);
  // The per-frame transition weights of a placement's state.
  static std::map<int, float> getNextRateMap(int pattern, ECharaState state);
  // The messages of a "navi_char_msg.txt" text: LF lines, "Message" ... "End" blocks joined with "\n".
  static std::vector<std::string> parseMessages(const std::string& text);
  // Reads "navi_char_msg.txt" from the search path into the random messages (once per run).
  static void readMessageFromFile();
  static const std::vector<std::string>& getRandomMessages() { return sRandomMessage; }
  // Back to the start of a run: every group full again, the file unread, no daily message used.
  static void resetForTest();

  void update(float dt) override;

 protected:
  NazoChara() = default;
  bool initWithEggs(int eggCount);

 private:
  void applyPattern(int pattern);
  void setState(ECharaState state);
  void onMovementEvent(int type);
  bool hitsArmature(engine::Touch* touch) const;
  bool roll(float p) const;
  // The y skew of the balloon and its text.
  void setBalloonSkewY(float degrees);

  static std::vector<std::string> sRandomMessage;
  static bool mIsInitRandomMessage;
  static std::map<std::string, bool> mDailyUsedMessage;

  ECharaState mState = ECharaState_None;
  int mPattern = EPattern_Max;
  engine::Armature* mArmature = nullptr;
  engine::Sprite* mBalloon = nullptr;
  engine::Label* mText = nullptr;
  engine::Vec2 mEggPosition;
  float mEggRotation = 0;
  int mCounter = 0;  // fly-wait loops left, or frames to the duck's next speech
  bool mTouched = false;
  bool mSpeaking = false;
  engine::Vec2 mBalloonBase;  // the balloon's place on the armature, before the walk moves it
};
