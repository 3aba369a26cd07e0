/*
 * Resolves sound names to full paths, limits volumes and pan to their ranges, and forwards the
 * calls to the current device. Play and preload requests go through resolve first, so a file that
 * is not found never reaches the device. The engine keeps its own copy of both volumes, because a
 * device can be replaced at any time. mDevice is never null: the constructor, setDevice and reset
 * each put a recording device in place when no other is given.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine instance;
  return &instance;
}

AudioEngine::AudioEngine() : mDevice(new RecordingAudioDevice) {}

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
  mDevice = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
  // A new device knows nothing of volumes set earlier, so both are sent again.
  mDevice->setMusicVolume(mMusicVolume);
  mDevice->setEffectsVolume(mEffectsVolume);
}

// Unlike setDevice, this sends no volumes to the fresh device, so its list of recorded calls
// starts empty.
void AudioEngine::reset() {
  mMusicVolume = 1.0f;
  mEffectsVolume = 1.0f;
  mNextEffectId = 1;
  mReportedMissing.clear();
  mDevice = std::make_unique<RecordingAudioDevice>();
}

std::string AudioEngine::resolve(const std::string& path) {
  std::string full = path.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(path);
  // insert reports true only the first time, which limits the log to one line per name. The key is
  // the name as passed in, so two spellings of one file are reported separately.
  if (full.empty() && mReportedMissing.insert(path).second) {
    log("audio", "sound file not found: \"%s\"", path.c_str());
  }
  return full;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  std::string full = resolve(path);
  if (!full.empty()) mDevice->playMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  mDevice->stopMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic() {
  mDevice->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
  mDevice->resumeMusic();
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
  std::string full = resolve(path);
  if (!full.empty()) mDevice->preloadMusic(full);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
  mDevice->setMusicVolume(mMusicVolume);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  std::string full = resolve(path);
  if (full.empty()) return 0;
  // A file that was not found uses up no id. A nonzero id only means the file was found; the
  // device may still drop the effect.
  unsigned id = mNextEffectId++;
  if (mNextEffectId == 0) mNextEffectId = 1;  // 0 stays the "nothing" id after wrap-around
  mDevice->playEffect(id, full, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
  return id;
}

void AudioEngine::stopEffect(unsigned id) {
  if (id != 0) mDevice->stopEffect(id);
}
void AudioEngine::pauseEffect(unsigned id) {
  if (id != 0) mDevice->pauseEffect(id);
}
void AudioEngine::resumeEffect(unsigned id) {
  if (id != 0) mDevice->resumeEffect(id);
}
void AudioEngine::pauseAllEffects() {
  mDevice->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
  mDevice->resumeAllEffects();
}
void AudioEngine::stopAllEffects() {
  mDevice->stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& path) {
  std::string full = resolve(path);
  if (!full.empty()) mDevice->preloadEffect(full);
}

void AudioEngine::unloadEffect(const std::string& path) {
  // Bypasses resolve, so unloading an unknown file logs nothing and does not use up its one
  // report.
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (!full.empty()) mDevice->unloadEffect(full);
}

void AudioEngine::setEffectsVolume(float volume) {
  mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
  mDevice->setEffectsVolume(mEffectsVolume);
}

}  // namespace engine
