/*
 * Makes an egg that counts down frames to its next jump. The constructor sets the first wait and
 * onEnter starts the updates; update counts down, sometimes plays a voice, draws a new wait and
 * calls startAction. The side picks the picture, the save list and the voice.
 */
#include "game/pot/PotEgg.h"

#include <string>

#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/pot/PotActions.h"
#include "game/ui/AudioManager.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kTextures[EPotType_Max] = {"nabe_egg_%03d.png", "kusa_nabe_egg_%03d.png",
                                                 "maruhi_nabe_egg_%03d.png"};
constexpr const char* kNewMark = "common_new_00.png";
constexpr int kFramesPerSecond = 60;
constexpr int kUpsideDown = 2;

}  // namespace

float PotEgg::period() {
  // A uniform value of 0.5 gives 25 s, or 1500 frames; the limits are 1200 and 1800.
  return (25 + 5 * (Random::uniform() * 2 - 1)) * kFramesPerSecond;
}

PotEgg* PotEgg::create(EItemMubbo mubbo, time64 now, EPotType side, int count) {
  return createInit(new PotEgg(mubbo, now, side, count));
}

PotEgg::PotEgg(EItemMubbo mubbo, time64 now, EPotType side, int count) : mMubbo(mubbo), mSide(side) {
  // Neighbouring characters get neighbouring slots of the period: character 12 at time 1000 in a
  // pot of 10 gets slot 2 and, with a period of 1500, waits 300 frames. Slot 0 jumps on the first
  // playing update. The check on count avoids a division by zero.
  if (count > 0) mFrames = static_cast<int>(static_cast<float>((mubbo + now) % count) * period() / count);
}

bool PotEgg::init() {
  // Keeps the index inside kTextures.
  const int side = mSide >= 0 && mSide < EPotType_Max ? mSide : EPotType_Omote;
  if (!Sprite::initWithFile(swutil::Util::getInstance()->sprintfString(kTextures[side], mMubbo)))
    return false;
  // Holds until a caller sets an angle of its own, as Pot::init does.
  if (ParameterMubboData::getOrientation(mMubbo) == kUpsideDown) setRotation(180);
  const auto& list =
      mSide == EPotType_Ura ? SaveData::getInstance()->getMubboUra() : SaveData::getInstance()->getMubbo();
  // A character outside the list counts as unseen and gets the badge.
  const bool seen =
      mMubbo >= 0 && mMubbo < static_cast<int>(list.size()) && list[mMubbo]->getFlg(ESaveDataMubbo_Book);
  if (!seen) {
    Sprite* mark = Sprite::create(kNewMark);
    const float dx = mSide == EPotType_Ura ? -16 : 16;
    mark->setPosition(getContentSize().width / 2 + dx, getContentSize().height - 8);
    // Cancels the tilt of an unmirrored egg: 20 and -20 leave the badge upright.
    mark->setRotation(-ParameterPotData::getPotMubboRotate(mMubbo));
    mark->runAction(PotActions::newBadgePulse());
    addChild(mark, 0, kNewMarkTag);
  }
  return true;
}

void PotEgg::onEnter() {
  Sprite::onEnter();
  scheduleUpdate();
}

// Counts updates and ignores the elapsed time, so waits match seconds at 60 updates a second.
// While not playing, the count holds and later goes on from there.
void PotEgg::update(float) {
  if (!mPlaying) return;
  if (--mFrames > 0) return;
  if (Random::uniform() < kVoiceChance) {
    AudioManager* audio = AudioManager::getInstance();
    if (mSide == EPotType_Ura) {
      audio->playUraVoice(static_cast<VoiceType>(ParameterMubboData::getVoiceUra(mMubbo)));
    } else {
      audio->playVoice(static_cast<VoiceType>(ParameterMubboData::getVoice(mMubbo)));
    }
  }
  mFrames = static_cast<int>(period());
  startAction();
}

void PotEgg::startAction() {
  const float rest = ParameterPotData::getPotMubboRotate(mMubbo);
  // A mirrored egg stays mirrored through its squash.
  const float m = getScaleX() < 0 ? -1.0f : 1.0f;
  // ScaleTo aims at a fixed value, so without m an egg at -1 would turn over on its way to 1.2.
  // With m it goes to -1.2, then -0.9, then -1.
  auto* squat = EaseInOut::create(ScaleTo::create(0.2f, 1.2f * m, 0.8f), 3);
  auto* stretch = Sequence::create(EaseIn::create(ScaleTo::create(0.1f, 0.9f * m, 1.2f), 3),
                                   EaseOut::create(ScaleTo::create(0.1f, m, 1.0f), 3));
  auto* hop = Sequence::create(EaseOut::create(MoveBy::create(0.2f, Vec2(0, 16)), 3),
                               EaseIn::create(MoveBy::create(0.1f, Vec2(0, -16)), 3));
  auto* land = Sequence::create(EaseOut::create(ScaleTo::create(0.1f, 1.2f * m, 0.8f), 3),
                                EaseOut::create(ScaleTo::create(0.1f, m, 1.0f), 3));
  // These are fixed angles, so the last one has to be the pot's angle and not 0, or a tilted egg
  // would end up straight.
  auto* wobble = Sequence::create(EaseIn::create(RotateTo::create(0.1f, -15), 3), RotateTo::create(0.1f, 15),
                                  EaseOut::create(RotateTo::create(0.1f, -7), 3),
                                  EaseOut::create(RotateTo::create(0.1f, rest), 3));
  // Takes 0.2 + 0.3 + 0.4 = 0.9 s, far less than the shortest wait, so jumps started by update
  // don't overlap.
  runAction(Sequence::create(squat, Spawn::create(stretch, hop), Spawn::create(land, wobble)));
}
