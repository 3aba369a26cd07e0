#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Plays through SDL2_mixer. When the audio device cannot be opened it logs why once and stays silent.
// Pitch is not supported by the mixer and is ignored.
class SdlMixerAudioDevice : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  SdlMixerAudioDevice();
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  bool isOpen() const { return mOpen; }
  // Whether the instance is still sounding (false once it ended or was stopped).
  bool isEffectPlaying(unsigned id) const;
  bool isMusicPlaying() const;
  // Left and right channel levels (0-255) for a pan in [-1, 1]: the centre is full on both sides and
  // panning turns the far side down.
  static void panLevels(float pan, int* left, int* right);

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void preloadMusic(const std::string& path) override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                  float gain) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  void setEffectsVolume(float volume) override;

 private:
  Mix_Chunk* chunkFor(const std::string& path);
  _Mix_Music* musicFor(const std::string& path);
  // The channel still playing instance id, or -1.
  int channelOf(unsigned id) const;
  void applyChannelVolume(int channel);

  bool mOpen = false;
  std::map<std::string, Mix_Chunk*> mChunks;
  std::map<std::string, _Mix_Music*> mMusic;
  std::string mCurrentMusic;
  std::vector<unsigned> mChannelOwner;  // instance id last started on each channel
  std::vector<float> mChannelGain;
  float mEffectsVolume = 1.0f;
};

}  // namespace engine
