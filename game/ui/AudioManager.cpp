/*
 * Turns a sound type into an engine call: SoundTable finds the row, the player's switch is
 * checked, and the row plays itself. The current music row and the looping effect are remembered,
 * so later stop, pause and resume calls can reach them; one-shot effects and voices are started
 * and forgotten.
 */
#include "game/ui/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "game/data/SaveData.h"
#include "game/ui/SoundTable.h"

using engine::AudioEngine;

namespace {

AudioManager* sInstance = nullptr;

}  // namespace

AudioManager* AudioManager::getInstance() {
  if (!sInstance) sInstance = new AudioManager();
  return sInstance;
}

// Deleting the manager stops no sound, and pointers taken earlier from getInstance() dangle
// afterwards.
void AudioManager::resetForTest() {
  delete sInstance;
  sInstance = nullptr;
}

AudioManager::AudioManager() {
  AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
  AudioEngine::getInstance()->setEffectsVolume(0.75f);
}

bool AudioManager::isBgmEnabled() const {
  return SaveData::getInstance()->getBGMFlg();
}

bool AudioManager::isSeEnabled() const {
  return SaveData::getInstance()->getSEFlg();
}

void AudioManager::setSeEnabled(bool on) {
  SaveData::getInstance()->setSEFlg(on);
}

void AudioManager::playBgm(BgmType type) {
  BgmData* row = SoundTable::findBgm(type);
  if (!row || !isBgmEnabled()) return;
  // Tested before stopBgm(), so asking for the running music does not restart it. After stopBgm()
  // mBgm is null and the same type starts again.
  if (mBgm && mBgmType == type) return;
  stopBgm();
  mBgm = row;
  mBgm->play(true);
  mBgmType = type;
}

void AudioManager::stopBgm() {
  if (!mBgm) return;
  mBgm->stop();
  mBgm = nullptr;
}

void AudioManager::pauseBgm() {
  if (mBgm) mBgm->pause();
}

void AudioManager::resumeBgm() {
  if (mBgm) mBgm->resume();
}

void AudioManager::setBgmEnabled(bool on, BgmType type) {
  SaveData::getInstance()->setBGMFlg(on);
  if (isBgmEnabled()) {
    playBgm(type);
  } else {
    stopBgm();
  }
}

void AudioManager::setBgmEnabled(bool on) {
  SaveData::getInstance()->setBGMFlg(on);
  if (!isBgmEnabled()) {
    stopBgm();
    return;
  }
  // With music on and kBgmNone still current, the saved choice is played; after playBgm(t) and a
  // switch off, mBgmType is still t and t resumes from its row.
  playBgm(mBgmType == kBgmNone ? static_cast<BgmType>(SaveData::getInstance()->getBGM()) : mBgmType);
}

void AudioManager::playSe(SeType type) {
  SoundEffectData<SeType>* row = SoundTable::findSe(type);
  if (row && isSeEnabled()) row->play(false);
}

void AudioManager::playLoopSe(SeType type) {
  SoundEffectData<SeType>* row = SoundTable::findSe(type);
  if (!row || !isSeEnabled()) return;
  // The old loop has to stop while mLoopSeId still names it; once the id is overwritten, nothing
  // here could stop it.
  stopLoopSe();
  mLoopSe = row;
  mLoopSe->play(true);
  mLoopSeId = mLoopSe->getSoundId();
}

void AudioManager::stopLoopSe() {
  if (!mLoopSe) return;
  AudioEngine::getInstance()->stopEffect(mLoopSeId);
  mLoopSe = nullptr;
  mLoopSeId = 0;
}

void AudioManager::pauseLoopSe() {
  if (mLoopSe) AudioEngine::getInstance()->pauseEffect(mLoopSeId);
}

void AudioManager::resumeLoopSe() {
  if (mLoopSe) AudioEngine::getInstance()->resumeEffect(mLoopSeId);
}

void AudioManager::playVoice(VoiceType type) {
  playOnce(SoundTable::findVoice(type));
}

void AudioManager::playUraVoice(VoiceType type) {
  playOnce(SoundTable::findUraVoice(type));
}

void AudioManager::playOnce(SoundEffectData<VoiceType>* row) {
  if (row && isSeEnabled()) row->play(false);
}

void AudioManager::preloadSe() {
  for (auto& row : SoundTable::se()) row.preload();
}

void AudioManager::unloadSe() {
  for (auto& row : SoundTable::se()) row.unload();
}
