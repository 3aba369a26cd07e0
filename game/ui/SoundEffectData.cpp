/*
 * Forwards a sound row's calls to the audio engine, loading by file path and controlling playback
 * by the id of the last start.
 */
#include "game/ui/SoundEffectData.h"

#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;

template <typename Type>
void SoundEffectData<Type>::play(bool loop) {
  // Playing again overwrites the id, so an instance still sounding can no longer be paused or
  // stopped through this row.
  mSoundId = AudioEngine::getInstance()->playEffect(getPath(), loop, mPitch, 0.0f, 1.0f);
}

template <typename Type>
void SoundEffectData<Type>::pause() {
  AudioEngine::getInstance()->pauseEffect(mSoundId);
}

template <typename Type>
void SoundEffectData<Type>::resume() {
  AudioEngine::getInstance()->resumeEffect(mSoundId);
}

template <typename Type>
void SoundEffectData<Type>::stop() {
  AudioEngine::getInstance()->stopEffect(mSoundId);
}

template <typename Type>
void SoundEffectData<Type>::preload() {
  AudioEngine::getInstance()->preloadEffect(getPath());
}

template <typename Type>
void SoundEffectData<Type>::unload() {
  AudioEngine::getInstance()->unloadEffect(getPath());
}

// The bodies live here, so a further row type needs its own line here to link.
template class SoundEffectData<SeType>;
template class SoundEffectData<VoiceType>;
