#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing and records every call as one line, e.g. "playEffect 3 /res/se_01.ogg loop=0".
// The default device, so tests and headless runs make no sound.
class RecordingAudioDevice : public AudioDevice {
 public:
  // Lines beyond this are dropped so a long headless run cannot grow without end.
  static constexpr size_t kMaxLines = 100000;

  const std::vector<std::string>& calls() const { return mCalls; }
  void clear() { mCalls.clear(); }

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
  void record(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::vector<std::string> mCalls;
};

}  // namespace engine
