/*
 * Plays music and effects through SDL_mixer, caching decoded files by path. The constructor sets
 * mOpen only when the whole setup succeeded; without it the playback calls return early and the
 * caches stay empty. Effects are addressed by instance id, while the mixer works with channels, so
 * playEffect notes which id took which channel and channelOf searches for it later. A channel's
 * loudness is its own gain times the shared effects volume.
 */
#include "engine/backends/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

SdlMixerAudioDevice::SdlMixerAudioDevice() : mChannelOwner(kChannels, 0), mChannelGain(kChannels, 1.0f) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("audio", "no audio device, staying silent: %s", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("audio", "cannot open the audio device, staying silent: %s", Mix_GetError());
    // Undone here because the destructor returns early while mOpen is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  mOpen = true;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  if (!mOpen) return;
  // Playback halts before the cached data is freed, and the data is freed before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& entry : mChunks) Mix_FreeChunk(entry.second);
  for (auto& entry : mMusic) Mix_FreeMusic(entry.second);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioDevice::chunkFor(const std::string& path) {
  auto it = mChunks.find(path);
  if (it != mChunks.end()) return it->second;
  // A failed load is not cached, so the next request for this path tries again and logs again.
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log("audio", "cannot decode \"%s\": %s", path.c_str(), Mix_GetError());
    return nullptr;
  }
  mChunks[path] = chunk;
  return chunk;
}

_Mix_Music* SdlMixerAudioDevice::musicFor(const std::string& path) {
  auto it = mMusic.find(path);
  if (it != mMusic.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    log("audio", "cannot decode \"%s\": %s", path.c_str(), Mix_GetError());
    return nullptr;
  }
  mMusic[path] = music;
  return music;
}

int SdlMixerAudioDevice::channelOf(unsigned id) const {
  if (!mOpen) return -1;
  for (int c = 0; c < kChannels; ++c) {
    // The owner entry stays after an effect ends, so the channel must also be playing. Mix_Playing
    // counts paused channels too, which lets resumeEffect find them.
    if (mChannelOwner[c] == id && Mix_Playing(c)) return c;
  }
  return -1;
}

bool SdlMixerAudioDevice::isEffectPlaying(unsigned id) const {
  int c = channelOf(id);
  return c >= 0 && !Mix_Paused(c);
}

bool SdlMixerAudioDevice::isMusicPlaying() const {
  return mOpen && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioDevice::playMusic(const std::string& path, bool loop) {
  if (!mOpen) return;
  Mix_Music* music = musicFor(path);
  if (!music) return;
  mCurrentMusic = path;
  // Mix_PlayMusic takes the number of plays and Mix_PlayChannel the number of repeats, so 1 here
  // and 0 there both mean once; -1 loops endlessly in both.
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void SdlMixerAudioDevice::stopMusic(bool releaseData) {
  if (!mOpen) return;
  Mix_HaltMusic();
  // Frees only the track started last; other loaded tracks stay cached. Without releaseData the
  // name is kept, so a later stop can still free it.
  if (releaseData && !mCurrentMusic.empty()) {
    auto it = mMusic.find(mCurrentMusic);
    if (it != mMusic.end()) {
      Mix_FreeMusic(it->second);
      mMusic.erase(it);
    }
    mCurrentMusic.clear();
  }
}

void SdlMixerAudioDevice::pauseMusic() {
  if (mOpen) Mix_PauseMusic();
}
void SdlMixerAudioDevice::resumeMusic() {
  if (mOpen) Mix_ResumeMusic();
}
void SdlMixerAudioDevice::preloadMusic(const std::string& path) {
  if (mOpen) musicFor(path);
}
void SdlMixerAudioDevice::setMusicVolume(float volume) {
  if (mOpen) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlMixerAudioDevice::applyChannelVolume(int channel) {
  // A gain of 0.5 with an effects volume of 0.5 gives 0.25 * 128 = 32.
  Mix_Volume(channel, static_cast<int>(std::lround(mChannelGain[channel] * mEffectsVolume * MIX_MAX_VOLUME)));
}

void SdlMixerAudioDevice::playEffect(unsigned id, const std::string& path, bool loop, float, float pan,
                                     float gain) {
  if (!mOpen) return;
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return;
  // Channel -1 lets the mixer pick a free one, so owner, gain and volume can only be set once the
  // effect has started.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return;  // every channel busy: the effect is dropped
  mChannelOwner[channel] = id;
  mChannelGain[channel] = gain;
  // A channel keeps the volume of its previous effect, so it is set for every start.
  applyChannelVolume(channel);
  int left = 255, right = 255;
  panLevels(pan, &left, &right);
  Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));  // 255/255 removes panning
}

void SdlMixerAudioDevice::panLevels(float pan, int* left, int* right) {
  // NaN would pass through clamp and has no defined rounding, so it counts as centre. A pan of 0.5
  // gives left 128 and right 255.
  const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
  *left = static_cast<int>(std::lround(std::min(1.0f, 1.0f - p) * 255));
  *right = static_cast<int>(std::lround(std::min(1.0f, 1.0f + p) * 255));
}

void SdlMixerAudioDevice::stopEffect(unsigned id) {
  int c = channelOf(id);
  if (c >= 0) Mix_HaltChannel(c);
}
void SdlMixerAudioDevice::pauseEffect(unsigned id) {
  int c = channelOf(id);
  if (c >= 0) Mix_Pause(c);
}
void SdlMixerAudioDevice::resumeEffect(unsigned id) {
  int c = channelOf(id);
  if (c >= 0) Mix_Resume(c);
}
void SdlMixerAudioDevice::pauseAllEffects() {
  if (mOpen) Mix_Pause(-1);
}
void SdlMixerAudioDevice::resumeAllEffects() {
  if (mOpen) Mix_Resume(-1);
}
void SdlMixerAudioDevice::stopAllEffects() {
  if (mOpen) Mix_HaltChannel(-1);
}
void SdlMixerAudioDevice::preloadEffect(const std::string& path) {
  if (mOpen) chunkFor(path);
}

void SdlMixerAudioDevice::unloadEffect(const std::string& path) {
  // No mOpen check is needed: the cache is empty if the device never opened.
  auto it = mChunks.find(path);
  if (it == mChunks.end()) return;
  // One chunk can sound on several channels at once, so all are searched and stopped before it is
  // freed.
  for (int c = 0; c < kChannels; ++c) {
    if (Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
  }
  Mix_FreeChunk(it->second);
  mChunks.erase(it);
}

void SdlMixerAudioDevice::setEffectsVolume(float volume) {
  mEffectsVolume = volume;
  if (!mOpen) return;
  // Reapplied to all channels so that effects already sounding change too; later ones read
  // mEffectsVolume when they start.
  for (int c = 0; c < kChannels; ++c) applyChannelVolume(c);
}

}  // namespace engine
