#pragma once

#include <memory>
#include <set>
#include <string>

namespace engine {

class AudioDevice;

// Music and sound effects by file name. Bare names resolve through the search paths; a missing
// file plays nothing, returns id 0 and is logged once per name. Engine thread only.
class AudioEngine {
 public:
  static AudioEngine* getInstance();

  // Replaces the device (the engine owns it); null restores a fresh recording device.
  // The current volumes are applied to the new device.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice* getDevice() const { return mDevice.get(); }

  void playBackgroundMusic(const std::string& path, bool loop = false);
  // releaseData false keeps the music loaded for the next play.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void preloadBackgroundMusic(const std::string& path);
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return mMusicVolume; }

  // Starts an effect and returns its instance id, or 0 when nothing could be played.
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                      float gain = 1.0f);
  // Id 0 is a no-op for each of these.
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return mEffectsVolume; }

  // Back to the state of a new engine: a fresh recording device, full volumes, effect ids from 1, and
  // missing files reported again.
  void reset();

 private:
  AudioEngine();
  // The full path, or "" (logged once) when the file is found nowhere.
  std::string resolve(const std::string& path);

  std::unique_ptr<AudioDevice> mDevice;
  std::set<std::string> mReportedMissing;
  unsigned mNextEffectId = 1;
  float mMusicVolume = 1.0f;
  float mEffectsVolume = 1.0f;
};

}  // namespace engine
