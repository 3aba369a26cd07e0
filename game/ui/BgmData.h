#pragma once

#include "game/ui/AudioData.h"
#include "game/ui/SoundTypes.h"

// A music row: plays through the engine's background music.
class BgmData : public AudioData {
 public:
  BgmData(BgmType type, std::string path) : AudioData(std::move(path)), mType(type) {}

  void play(bool loop) override;
  void pause() override;
  void resume() override;
  // Stops the music and keeps its data for the next play.
  void stop() override;
  void preload() override;
  // Music is never unloaded.
  void unload() override {}

  BgmType getType() const { return mType; }

 private:
  BgmType mType;
};
