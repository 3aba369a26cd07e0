/*
 * Drives one egg of the boiling pot from the wall clock. Each frame update() has updateBoil() turn
 * the seconds since the record's start time into a state, which setState() stores, shows and
 * saves; past the over time rollSpoil() chooses between over-boiled and rotten. The record keeps
 * the start, state, character and salt flags, while the factors and the effect list are rebuilt
 * from those flags at creation. update() stamps the record's new time last, because rollSpoil()
 * measures its time from the previous stamp.
 */
#include "game/boil/BoilEgg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/node/Sprite.h"
#include "game/boil/BoilEggHatch.h"
#include "game/boil/TimeGauge.h"
#include "game/data/BoilEggSpeed.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterBoilData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/util/Random.h"

namespace {

// Images of each state: the egg picture and the shell overlay drawn over it.
struct StateLook {
  const char* egg;
  const char* shell;
};
// Indexed by the record's state, so the rows must keep the order of EEggState, in which the soft
// states come after the rotten ones.
const StateLook kLooks[EEggState_Max] = {
    {"egg_nama", "egg_nama"},   {"egg_nama", "egg_just"},   {"egg_nama", "egg_over"},
    {"egg_rare", "egg_r_just"}, {"egg_rare", "egg_r_over"}, {"kusa_egg", "kusa_egg"},
    {"kusa_egg", "kusa_egg"},   {"egg_nama", "egg_soft"},   {"egg_rare", "egg_r_soft"},
};

// What each egg salt does: its look, the time factor it brings (kFactorNormal: none), the gold multiplier
// (kGoldNormal: none) and whether it makes the egg spoil faster.
struct SaltRow {
  ESaltEffect effect;
  float timeFactor;
  float gold;
  bool rot;
};
// Indexed by EItemSioEffectEgg. The two NotRot rows are alike because rollSpoil() tells the normal
// salt from the large one by their flags.
const SaltRow kSalts[EItemSioEffectEgg_Max] = {
    {ESaltEffect_Speed, BoilEggSpeed::kFactorSpeed, BoilEgg::kGoldNormal, false},
    {ESaltEffect_Speed, BoilEggSpeed::kFactorSpeedL, BoilEgg::kGoldNormal, false},
    {ESaltEffect_NotRot, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, false},
    {ESaltEffect_NotRot, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, false},
    {ESaltEffect_Gold, BoilEggSpeed::kFactorNormal, BoilEgg::kGold, false},
    {ESaltEffect_Gold, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldL, false},
    {ESaltEffect_Info, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, false},
    {ESaltEffect_Info, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, false},
    {ESaltEffect_Rot, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, true},
    {ESaltEffect_Rot, BoilEggSpeed::kFactorNormal, BoilEgg::kGoldNormal, true},
};

// The large egg salt that each pot salt gives.
const EItemSioEffectEgg kPotSaltToEgg[EItemSioEffectPot_Max] = {
    EItemSioEffectEgg_Speed_L, EItemSioEffectEgg_NotRot_L, EItemSioEffectEgg_Gold_L,
    EItemSioEffectEgg_Info_L,  EItemSioEffectEgg_Rot_L,
};

const char* const kEffectImages[ESaltEffect_Max] = {
    "salt_effect_00.png", "salt_effect_01.png", "salt_effect_02.png",
    "salt_effect_06.png", "salt_effect_04.png", "salt_effect_05.png",
};

// Each state's plain and special variant.
const int kSpecialLook[EEggState_Max][2] = {
    {EEggState_Nama, EEggState_Nama},     {EEggState_Just, EEggState_RareJust},
    {EEggState_Over, EEggState_RareOver}, {EEggState_Just, EEggState_RareJust},
    {EEggState_Over, EEggState_RareOver}, {EEggState_Kusa, EEggState_RareKusa},
    {EEggState_Kusa, EEggState_RareKusa}, {EEggState_Soft, EEggState_RareSoft},
    {EEggState_Soft, EEggState_RareSoft},
};

constexpr float kPi = 3.1415926f;
constexpr int kPulseFrames = 120;
constexpr uint8_t kRotEffectOpacity = 153;
constexpr int kEffectZ = 10;

bool isRottenState(int state) {
  return state == EEggState_Kusa || state == EEggState_RareKusa;
}

// The number in the image names: the egg kind, but rotten eggs have two pictures of their own.
int imageNumber(int state, int kind) {
  // A plain rotten egg uses picture 0 whatever its kind; a special one uses 1, except kind 7,
  // which gets 0 as well.
  if (state == EEggState_Kusa) return 0;
  if (state == EEggState_RareKusa) return kind == EItem_Tamago_07 ? 0 : 1;
  return kind;
}

std::string imageName(const char* base, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s_%02d.png", base, number);
  return name;
}

// A point within the egg's box: (64 x (2r - 1), 80 x (2r - 1)).
engine::Vec2 randomPointOnEgg() {
  const float x = 64 * (2 * Random::uniform() - 1);
  const float y = 80 * (2 * Random::uniform() - 1);
  return engine::Vec2(x, y);
}

}  // namespace

// The record is checked first because its kind and state serve as table indexes. The egg keeps the
// plain pointer, so the record must stay in SaveData's list while the egg lives.
BoilEgg* BoilEgg::create(SaveDataBoilEgg* record, float delay) {
  if (!record || !isValidRecord(*record)) return nullptr;
  return engine::createWith(new BoilEgg(), [&](BoilEgg* egg) { return egg->initWithRecord(record, delay); });
}

bool BoilEgg::isValidRecord(const SaveDataBoilEgg& record) {
  return record.getKind() >= 0 && record.getKind() < EItem_Tamago_Max && record.getStatus() >= 0 &&
         record.getStatus() < EEggState_Max;
}

int BoilEgg::dropDamagedRecords() {
  SaveData* save = SaveData::getInstance();
  // Gathered first and deleted afterwards, so that the list does not change while the loop walks
  // it.
  std::vector<SaveDataBoilEgg*> damaged;
  for (const auto& record : save->getBoilEgg())
    if (!isValidRecord(*record)) damaged.push_back(record.get());
  for (SaveDataBoilEgg* record : damaged) save->delBoilEgg(record);
  if (!damaged.empty()) save->SaveDataDoIfFlag();
  return static_cast<int>(damaged.size());
}

bool BoilEgg::initWithRecord(SaveDataBoilEgg* record, float delay) {
  if (!Layer::init()) return false;
  mRecord = record;
  mMoveBorder = 320 + (2 * Random::uniform() - 1) * 40;
  if (mRecord->getMubbo() < 0 || mRecord->getMubbo() >= EItemMubbo_Max) mRecord->setMubbo(getDecisionMubbo());

  mEggSprite = engine::Sprite::create(getEggTexture());
  mEggSprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  mEggSprite->setPosition(0, 0);
  addChild(mEggSprite);
  mShellSprite = engine::Sprite::create(getShellTexture());
  mShellSprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  const engine::Size& eggSize = mEggSprite->getContentSize();
  mShellSprite->setPosition(eggSize.width / 2, eggSize.height / 2);
  mShellSprite->setOpacity(0);
  mEggSprite->addChild(mShellSprite);

  const EItemTamago kind = static_cast<EItemTamago>(mRecord->getKind());
  mJustTime = ParameterBoilData::getJustTime(kind);
  mOverTime = ParameterBoilData::getOverTime(kind);
  mSpoilRate = ParameterBoilData::getBadPer(kind);

  mGauge = TimeGauge::create(mRecord->getInTime(), mJustTime);
  if (!mGauge) return false;
  mGauge->setOpacity(0);
  mGauge->setPosition(0, 100);
  addChild(mGauge);

  // Restored salts: their looks in flag order, and their factors (which do not depend on the order).
  for (int i = 0; i < EItemSioEffectEgg_Max; ++i) {
    const EItemSioEffectEgg salt = static_cast<EItemSioEffectEgg>(i);
    if (!checkSalt(salt)) continue;
    mEffects.push_back(getEffectKind(salt));
    // Only the flags are on the record; without this call a restored speed or gold salt would show
    // its effect but change nothing.
    updateSaltEffect(salt);
  }
  // Comes after the loop because the scaled just time needs the restored speed factor.
  mGauge->setStartTime(mRecord->getInTime() + (getScaledJustTime() - mJustTime));

  runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::CallFunc::create([this] { scheduleUpdate(); })));
  return true;
}

EEggState BoilEgg::getState() const {
  return static_cast<EEggState>(mRecord->getStatus());
}

bool BoilEgg::isSpecial() const {
  return BoilEggHatch::isSpecial(mRecord->getMubbo());
}

bool BoilEgg::isRotten() const {
  return isRottenState(mRecord->getStatus());
}

int BoilEgg::getScaledJustTime() const {
  return BoilEggSpeed::scaleJustTime(mJustTime, mTimeFactor);
}

bool BoilEgg::checkSalt(EItemSioEffectEgg salt) const {
  return mRecord->getSaltEffect(salt);
}

void BoilEgg::setEggRotation(float degrees) {
  mEggSprite->setRotation(degrees);
}

void BoilEgg::setInTime(time64 t) {
  mRecord->setInTime(t);
  mGauge->setStartTime(t);
}

void BoilEgg::syncGauge() {
  // The gauge counts the unscaled just time down to 0 at the start time + the scaled one.
  mGauge->setStartTime(mRecord->getInTime() + (getScaledJustTime() - mJustTime));
}

void BoilEgg::move(const engine::Vec2& step, float border, float rotation) {
  mMoveVec = step;
  mMoveBorder = border;
  mMoveRotate = rotation;
  engine::Vec2 p = getPosition() + step;
  p.x = std::clamp(p.x, 40.0f, 600.0f);
  p.y = std::max(p.y, 300.0f);
  if (mSequence > EEggSeq_Fall) p.y = std::min(p.y, 760.0f);
  setPosition(p);
  mEggSprite->setRotation(mEggSprite->getRotation() + rotation);
}

std::string BoilEgg::getEggTexture() const {
  const int state = std::clamp(mRecord->getStatus(), 0, EEggState_Max - 1);
  return imageName(kLooks[state].egg, imageNumber(state, mRecord->getKind()));
}

std::string BoilEgg::getShellTexture() const {
  const int state = std::clamp(mRecord->getStatus(), 0, EEggState_Max - 1);
  return imageName(kLooks[state].shell, imageNumber(state, mRecord->getKind()));
}

std::string BoilEgg::getEffectTexture(ESaltEffect kind) {
  return kind >= 0 && kind < ESaltEffect_Max ? kEffectImages[kind] : "";
}

void BoilEgg::refreshTextures() {
  mEggSprite->setTexture(getEggTexture());
  mShellSprite->setTexture(getShellTexture());
}

// updateBoil() calls this each frame, so an unchanged state must return before the save. A rotten
// egg cannot leave its state here; revivedEgg() and setDecidedMubbo() write the record directly
// instead.
void BoilEgg::setState(EEggState state) {
  if (state < 0 || state >= EEggState_Max || state == mRecord->getStatus() || isRotten()) return;
  mRecord->setStatus(state);
  refreshTextures();
  removeInfoIcon();
  // Flags, effect list and factors are cleared together, since a leftover factor would still count
  // once the egg is revived without its salts.
  if (isRottenState(state)) {
    mRecord->setInTime(0);
    mEffects.clear();
    for (int i = 0; i < EItemSioEffectEgg_Max; ++i)
      mRecord->setSaltEffect(static_cast<EItemSioEffectEgg>(i), false);
    resetFactors();
  }
  SaveData::getInstance()->SaveDataDoIfFlag();
}

// updateSaltEffect() only ever strengthens the time and gold factors, so this is the way back to
// an egg without salts.
void BoilEgg::resetFactors() {
  mTimeFactor = BoilEggSpeed::kFactorNormal;
  mGoldMultiplier = kGoldNormal;
  mSpoilRate = ParameterBoilData::getBadPer(static_cast<EItemTamago>(mRecord->getKind()));
}

EItemMubbo BoilEgg::getDecisionMubbo() const {
  return BoilEggHatch::decide(static_cast<EItemTamago>(mRecord->getKind()), mGoldMultiplier, isRotten());
}

EItemMubbo BoilEgg::getReDecisionMubbo() const {
  return BoilEggHatch::redecide(static_cast<EItemTamago>(mRecord->getKind()), mRecord->getMubbo(),
                                mGoldMultiplier, isRotten());
}

// Keeps the boil stage and swaps its look: a Just egg given a special character becomes RareJust,
// a RareOver egg given an ordinary one becomes Over. The character is stored first because
// isSpecial() reads it from the record.
void BoilEgg::setDecidedMubbo(EItemMubbo mubbo) {
  mRecord->setMubbo(mubbo);
  const int state = mRecord->getStatus();
  if (state == EEggState_Nama) return;
  const int look = kSpecialLook[state][isSpecial() ? 1 : 0];
  if (look == state) return;
  mRecord->setStatus(static_cast<EEggState>(look));
  refreshTextures();
}

// The range test comes first, since the lookups after it index by the salt. The normal and large
// salt of one kind have separate flags, so an egg can take both.
bool BoilEgg::acceptsSalt(EItemSioEffectEgg salt) const {
  if (salt < 0 || salt >= EItemSioEffectEgg_Max || isRotten() || checkSalt(salt)) return false;
  return kSalts[salt].effect != ESaltEffect_Info || getState() == EEggState_Nama;
}

// The flag is what lasts, the factor what counts now, and the list entry what showEffects() draws.
// initWithRecord() repeats the last two steps for restored salts, so keep both places in line.
bool BoilEgg::addEggSalt(EItemSioEffectEgg salt) {
  if (!acceptsSalt(salt)) return false;
  mRecord->setSaltEffect(salt, true);
  updateSaltEffect(salt);
  mEffects.push_back(getEffectKind(salt));
  return true;
}

// An unknown pot salt becomes EItemSioEffectEgg_Max, which acceptsSalt() refuses, so addPotSalt()
// returns false.
EItemSioEffectEgg BoilEgg::getEggSaltOfPot(EItemSioEffectPot salt) {
  return salt >= 0 && salt < EItemSioEffectPot_Max ? kPotSaltToEgg[salt] : EItemSioEffectEgg_Max;
}

bool BoilEgg::addPotSalt(EItemSioEffectPot salt) {
  return addEggSalt(getEggSaltOfPot(salt));
}

// Salts do not multiply: Gold with Gold_L gives 10, not 50. The rot rate is built from the base
// rate rather than from mSpoilRate, so a second rot salt leaves it at 150 times the base.
void BoilEgg::updateSaltEffect(EItemSioEffectEgg salt) {
  if (salt < 0 || salt >= EItemSioEffectEgg_Max) return;
  const SaltRow& row = kSalts[salt];
  mTimeFactor = std::min(mTimeFactor, row.timeFactor);
  mGoldMultiplier = std::max(mGoldMultiplier, row.gold);
  if (row.rot)
    mSpoilRate = kRotSpoilFactor * ParameterBoilData::getBadPer(static_cast<EItemTamago>(mRecord->getKind()));
}

ESaltEffect BoilEgg::getEffectKind(EItemSioEffectEgg salt) {
  return salt >= 0 && salt < EItemSioEffectEgg_Max ? kSalts[salt].effect : ESaltEffect_Max;
}

bool BoilEgg::canPutInSalt(ESaltEffect kind) const {
  return std::find(mEffects.begin(), mEffects.end(), kind) == mEffects.end();
}

void BoilEgg::removeAllSaltEffect() {
  for (int i = 0; i < EItemSioEffectEgg_Max; ++i)
    mRecord->setSaltEffect(static_cast<EItemSioEffectEgg>(i), false);
}

void BoilEgg::update(float) {
  // The countdown starts at 0, so effects show on the first update and then again after 15 to 30
  // frames; a draw of 0.5 gives 22.
  if (--mEffectCountdown <= 0) {
    showEffects();
    mEffectCountdown = static_cast<int>(15 + 15 * Random::uniform());
  }
  const time64 now = Clock::now();
  if (!isRotten()) {
    updateBoil(now);
    updatePulse();
  }
  // Must follow updateBoil(), or rollSpoil() would see no time pass. It runs for rotten eggs too,
  // so a revived one is not charged for the time it lay rotten.
  mRecord->setNewTime(now);
}

// The stage follows from the elapsed time, not from the previous stage, so an egg can skip stages
// after a long gap. Speed salts shorten the just time but not the over time: with 600 scaled to
// 300 and an over time of 1200, the egg is raw up to 299, soft from 300 to 359, done from 360 to
// 1199, and rolls for spoiling from 1200 on.
void BoilEgg::updateBoil(time64 now) {
  const int just = getScaledJustTime();
  if (mRecord->getMubbo() != EItemMubbo_Max) {
    // These flags rewrite the start before it is read below: SoftBoil holds the egg at its first
    // soft second, Boil at its first over-boiled one.
    const DebugSaveData* debug = DebugSaveData::getInstance();
    if (debug->getFlg(EDebugSaveData_SoftBoil))
      setInTime(now - just);
    else if (debug->getFlg(EDebugSaveData_Boil))
      setInTime(now - mOverTime);
  }
  const time64 start = mRecord->getInTime();
  const time64 elapsed = now - start;
  syncGauge();
  const bool special = isSpecial();
  if (elapsed < just) {
    setState(EEggState_Nama);
    // Drawn anew on each raw frame, so a gold salt added during this stage still affects the
    // character.
    mRecord->setMubbo(getDecisionMubbo());
  } else if (elapsed < just + kSoftSeconds) {
    setState(special ? EEggState_RareSoft : EEggState_Soft);
  } else if (elapsed < mOverTime) {
    setState(special ? EEggState_RareJust : EEggState_Just);
  } else {
    rollSpoil(now, special);
  }
}

void BoilEgg::rollSpoil(time64 now, bool special) {
  // One roll for the seconds since the last update, and none on a frame without time.
  const time64 dt = now - mRecord->getNewTime();
  if (dt > 0) {
    // The large NotRot salt wins over everything: -1 makes the threshold negative (-60 for one
    // second), which a draw from 0 up cannot meet. The normal one halves the current rate, which
    // with a rot salt still leaves 75 times the base.
    float rate = mSpoilRate;
    if (checkSalt(EItemSioEffectEgg_NotRot_L))
      rate = -1;
    else if (checkSalt(EItemSioEffectEgg_NotRot))
      rate = mSpoilRate * 0.5f;
    // The chance grows with the gap: at a rate of 0.0001, one second gives 0.006 and ten seconds
    // give 0.06.
    const float threshold = static_cast<float>(rate * (static_cast<double>(dt) * 60.0));
    if (Random::uniform() <= threshold) {
      setState(special ? EEggState_RareKusa : EEggState_Kusa);
      return;
    }
  }
  setState(special ? EEggState_RareOver : EEggState_Over);
}

void BoilEgg::updatePulse() {
  if (!mShellSprite || mRecord->getStatus() <= EEggState_Nama) return;
  mPulse = (mPulse + 1) % kPulseFrames;
  // One cosine swing in 120 frames: opacity 0 at frame 0, about 127 at frame 30, 255 at frame 60,
  // then back down.
  const double opacity = 127.5 - std::cos(mPulse * kPi / 60) * 127.5;
  mShellSprite->setOpacity(static_cast<uint8_t>(opacity));
}

void BoilEgg::showEffects() {
  // Counts the particle effects only, so Info leaves no gap in their timing. Info can stay in
  // mEffects after its flags are cleared, so the flags decide whether the icon is made.
  int n = 0;
  for (ESaltEffect kind : mEffects) {
    if (kind != ESaltEffect_Info)
      createSaltEffect(kind, n++);
    else if (checkSalt(EItemSioEffectEgg_Info) || checkSalt(EItemSioEffectEgg_Info_L))
      createInfoIcon();
  }
}

// The third particle (n = 2) starts at 0.8 s and is gone at 1.2 s. RemoveSelf keeps the sprites
// from piling up round after round.
void BoilEgg::createSaltEffect(ESaltEffect kind, int n) {
  engine::Sprite* sprite = engine::Sprite::create(getEffectTexture(kind));
  if (kind == ESaltEffect_Rot) sprite->setOpacity(kRotEffectOpacity);
  sprite->setPosition(randomPointOnEgg());
  sprite->setScale(0);
  addChild(sprite, kEffectZ);
  sprite->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.4f * n), engine::EaseOut::create(engine::ScaleTo::create(0.2f, 0.5f), 2.5f),
      engine::Spawn::create(engine::ScaleTo::create(0.1f, 0), engine::FadeOut::create(0.2f)),
      engine::RemoveSelf::create()));
}

void BoilEgg::createInfoIcon() {
  if (mInfoIcon) return;
  mInfoIcon = engine::Sprite::create(kInfoIconImage);
  mInfoIcon->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  const engine::Size& eggSize = mEggSprite->getContentSize();
  mInfoIcon->setPosition(eggSize.width / 2, eggSize.height / 2);
  mInfoIcon->setOpacity(0);
  mEggSprite->addChild(mInfoIcon, kEffectZ);
  mInfoIcon->runAction(
      engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeIn::create(0.5f)));
}

void BoilEgg::removeInfoIcon() {
  if (!mInfoIcon) return;
  // The flags go with the icon, or the next showEffects() would build it again.
  mRecord->setSaltEffect(EItemSioEffectEgg_Info, false);
  mRecord->setSaltEffect(EItemSioEffectEgg_Info_L, false);
  mInfoIcon->removeFromParent();
  mInfoIcon = nullptr;
}

void BoilEgg::showSaltPutInEffect(ESaltEffect kind) {
  for (int i = 0; i < 6; ++i) {
    engine::Sprite* sprite = engine::Sprite::create(getEffectTexture(kind));
    sprite->setPosition(randomPointOnEgg());
    sprite->setScale(0);
    addChild(sprite, kEffectZ);
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f * i),
        engine::Spawn::create(engine::EaseIn::create(engine::ScaleTo::create(0.2f, 1.0f), 2),
                              engine::EaseIn::create(engine::FadeOut::create(0.3f), 4)),
        engine::RemoveSelf::create()));
  }
}

// Rotting set the start time to 0. A start mOverTime seconds ago puts the egg at its first
// over-boiled second, from where updateBoil() goes on rolling for spoiling.
void BoilEgg::revivedEgg() {
  if (!isRotten()) return;
  mRecord->setInTime(Clock::now() - mOverTime);
  mRecord->setStatus(isSpecial() ? EEggState_RareOver : EEggState_Over);
  refreshTextures();
  // Half a cycle is full opacity, so the shell shows at once instead of fading in.
  mPulse = kPulseFrames / 2;
  showSaltPutInEffect(ESaltEffect_Revive);
  SaveData::getInstance()->SaveDataDoIfFlag();
}

void BoilEgg::actionTimeGauge(engine::Action* action) {
  mGauge->stopAllActions();
  if (action) mGauge->runAction(action);
}
