#pragma once

#include "game/ui/AudioData.h"
#include "game/ui/SoundTypes.h"

// An effect or voice row: plays as a sound effect and remembers the engine's id of the instance it started
// last (0 until played, or when the file was missing), which pause, resume and stop act on.
template <typename Type>
class SoundEffectData : public AudioData {
 public:
  SoundEffectData(Type type, std::string path) : AudioData(std::move(path)), mType(type) {}

  // Starts the file at the row's pitch, centred, at full gain.
  void play(bool loop) override;
  void pause() override;
  void resume() override;
  void stop() override;
  void preload() override;
  void unload() override;

  Type getType() const { return mType; }
  unsigned getSoundId() const { return mSoundId; }
  float getPitch() const { return mPitch; }

 private:
  Type mType;
  unsigned mSoundId = 0;
  float mPitch = 1.0f;
};

extern template class SoundEffectData<SeType>;
extern template class SoundEffectData<VoiceType>;
