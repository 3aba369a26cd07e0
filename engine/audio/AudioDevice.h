#pragma once

#include <string>

namespace engine {

// What actually makes sound. The audio engine resolves names, hands out effect ids and drops
// missing files before it calls a device, so a device only sees full paths of existing files.
class AudioDevice {
 public:
  virtual ~AudioDevice();

  virtual void playMusic(const std::string& path, bool loop) = 0;
  // releaseData false keeps the decoded music for a later play.
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void preloadMusic(const std::string& path) = 0;
  virtual void setMusicVolume(float volume) = 0;

  // id is the engine's instance id (never 0). pan runs from -1 (left) to 1 (right).
  virtual void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                          float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
