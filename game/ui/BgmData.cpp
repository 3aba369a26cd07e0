/*
 * Forwards music calls to the engine's background music. Only play and preload pass this row's
 * path; pause, resume and stop act on whatever music is current.
 */
#include "game/ui/BgmData.h"

#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;

void BgmData::play(bool loop) {
  AudioEngine::getInstance()->playBackgroundMusic(getPath(), loop);
}

void BgmData::pause() {
  AudioEngine::getInstance()->pauseBackgroundMusic();
}

void BgmData::resume() {
  AudioEngine::getInstance()->resumeBackgroundMusic();
}

void BgmData::stop() {
  AudioEngine::getInstance()->stopBackgroundMusic(false);
}

void BgmData::preload() {
  AudioEngine::getInstance()->preloadBackgroundMusic(getPath());
}
