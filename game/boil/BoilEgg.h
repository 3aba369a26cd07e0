#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"
#include "game/util/Clock.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine
class SaveDataBoilEgg;
class TimeGauge;

// The look of a salt effect on an egg.
enum ESaltEffect : int {
  ESaltEffect_Speed,
  ESaltEffect_NotRot,
  ESaltEffect_Gold,
  ESaltEffect_Info,
  ESaltEffect_Revive,
  ESaltEffect_Rot,
  ESaltEffect_Max
};

// The step of an egg's motion in the pot.
enum EEggSeq : int {
  EEggSeq_Spawn,
  EEggSeq_Fall,
  EEggSeq_Sink,
  EEggSeq_Bob,
  EEggSeq_JumpOut,
  EEggSeq_Gone,
  EEggSeq_Max
};

// One egg in the boiling pot. Keeps its record (owned by SaveData) up to date from the wall clock: raw for
// the just time (scaled by speed salts), soft for a minute, done until the over time, then over-boiled with
// a spoil roll for every second that passes, until it rots. Decides the character it hatches, carries its
// salts and shows a count-down gauge. The node's position is the egg's centre.
class BoilEgg : public engine::Layer {
 public:
  static constexpr int kSoftSeconds = 60;
  static constexpr float kGoldNormal = 1.0f;
  static constexpr float kGold = 5.0f;
  static constexpr float kGoldL = 10.0f;
  static constexpr float kRotSpoilFactor = 150.0f;
  static constexpr const char* kInfoIconImage = "salt_effect_03.png";

  // Builds the egg over the record; its frame update starts after `delay` seconds. Null for a null or
  // damaged record (kind outside 0-7 or state outside 0-8).
  static BoilEgg* create(SaveDataBoilEgg* record, float delay);
  // True when the record can be shown as an egg.
  static bool isValidRecord(const SaveDataBoilEgg& record);
  // Removes the damaged records from SaveData's egg list and saves when that changed it; returns how many.
  static int dropDamagedRecords();

  SaveDataBoilEgg* getEggData() const { return mRecord; }
  EEggState getState() const;
  engine::Sprite* getEggSprite() const { return mEggSprite; }
  engine::Sprite* getShellSprite() const { return mShellSprite; }
  TimeGauge* getTimeGauge() const { return mGauge; }
  engine::Sprite* getInfoIcon() const { return mInfoIcon; }
  // Unscaled seconds until done, and until over-boiled.
  int getJustTime() const { return mJustTime; }
  int getOverTime() const { return mOverTime; }
  // The just time scaled by the speed salts.
  int getScaledJustTime() const;
  float getTimeFactor() const { return mTimeFactor; }
  float getGoldMultiplier() const { return mGoldMultiplier; }
  float getSpoilRate() const { return mSpoilRate; }
  const std::vector<ESaltEffect>& getEffectList() const { return mEffects; }
  bool checkSalt(EItemSioEffectEgg salt) const;
  void setEggRotation(float degrees);
  // Start of boiling, on the record and the gauge.
  void setInTime(time64 t);

  // Motion fields, read and written by the pot's motion step.
  void setSequence(EEggSeq seq) { mSequence = seq; }
  EEggSeq getSequence() const { return mSequence; }
  const engine::Vec2& getMoveVec() const { return mMoveVec; }
  float getMoveBorder() const { return mMoveBorder; }
  float getMoveRotate() const { return mMoveRotate; }
  // Stores the step, border and rotation, moves by the step within the pot (x 40-600, y from 300, and up
  // to 760 from the sink on) and turns the egg sprite by the rotation.
  void move(const engine::Vec2& step, float border, float rotation);

  // Stores a new state, shows its images, drops the info icon and saves. Nothing for the same state or
  // once rotten; rotting clears the start time and every salt.
  void setState(EEggState state);
  // The character the egg would hatch now, and one other than its current one (see BoilEggHatch).
  EItemMubbo getDecisionMubbo() const;
  EItemMubbo getReDecisionMubbo() const;
  // Gives the egg another character; a boiled or rotten egg takes the look (plain or special) of the new
  // one.
  void setDecidedMubbo(EItemMubbo mubbo);

  // Whether the salt would change the egg: not on a rotten egg, not twice, Info only while raw.
  bool acceptsSalt(EItemSioEffectEgg salt) const;
  // Puts the salt on the egg (flag, factors, effect) when it accepts it; true when it did.
  bool addEggSalt(EItemSioEffectEgg salt);
  // A pot salt gives the egg the large egg salt of its kind.
  bool addPotSalt(EItemSioEffectPot salt);
  static EItemSioEffectEgg getEggSaltOfPot(EItemSioEffectPot salt);
  // Applies the salt's factor. The stronger value wins whatever the order: the lowest time factor, the
  // highest gold multiplier.
  void updateSaltEffect(EItemSioEffectEgg salt);
  static ESaltEffect getEffectKind(EItemSioEffectEgg salt);
  // True when no effect of the kind is on the egg yet.
  bool canPutInSalt(ESaltEffect kind) const;
  // Clears the record's ten salt flags; the effects and factors stay.
  void removeAllSaltEffect();

  // The burst of six particles shown when a salt goes in.
  void showSaltPutInEffect(ESaltEffect kind);
  // Brings a rotten egg back as just over-boiled and saves.
  void revivedEgg();
  // Stops the gauge's actions and runs `action` on it.
  void actionTimeGauge(engine::Action* action);

  // Image names of the egg and its shell overlay for the record's kind and state.
  std::string getEggTexture() const;
  std::string getShellTexture() const;
  static std::string getEffectTexture(ESaltEffect kind);

  void update(float dt) override;

 private:
  BoilEgg() = default;
  bool initWithRecord(SaveDataBoilEgg* record, float delay);
  bool isSpecial() const;
  bool isRotten() const;
  void refreshTextures();
  void syncGauge();
  void updateBoil(time64 now);
  void rollSpoil(time64 now, bool special);
  void updatePulse();
  void showEffects();
  void createSaltEffect(ESaltEffect kind, int n);
  void createInfoIcon();
  void removeInfoIcon();
  void resetFactors();

  SaveDataBoilEgg* mRecord = nullptr;
  int mJustTime = 0;
  int mOverTime = 0;
  float mGoldMultiplier = kGoldNormal;
  float mSpoilRate = 0;
  float mTimeFactor = 1.0f;
  std::vector<ESaltEffect> mEffects;
  engine::Sprite* mEggSprite = nullptr;
  engine::Sprite* mShellSprite = nullptr;
  TimeGauge* mGauge = nullptr;
  engine::Sprite* mInfoIcon = nullptr;
  EEggSeq mSequence = EEggSeq_Spawn;
  float mMoveBorder = 0;
  engine::Vec2 mMoveVec;
  float mMoveRotate = 0;
  int mEffectCountdown = 0;
  int mPulse = 0;
};
