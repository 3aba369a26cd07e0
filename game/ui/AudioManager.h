#pragma once

#include "game/ui/SoundTypes.h"

class BgmData;
template <typename Type>
class SoundEffectData;

// Plays music, effects and voices by table row under the player's two switches, which are read from the
// save data on every call. Ids outside a table are ignored before anything else happens. Engine thread only.
class AudioManager {
 public:
  // The singleton, made on first use with music volume 1.0 and effects volume 0.75.
  static AudioManager* getInstance();
  // Deletes the singleton so the next getInstance() starts fresh. Tests only.
  static void resetForTest();

  bool isBgmEnabled() const;
  bool isSeEnabled() const;
  void setSeEnabled(bool on);

  // Plays `type` looping when music is on; the music already playing as `type` is left running.
  void playBgm(BgmType type);
  // Stops the current music and forgets it; the current type is kept for setBgmEnabled(true).
  void stopBgm();
  void pauseBgm();
  void resumeBgm();
  // Stores the switch, then plays `type` when on, else stops the music.
  void setBgmEnabled(bool on, BgmType type);
  // Stores the switch, then plays the current type (or, with none yet, the player's chosen music) when on,
  // else stops the music.
  void setBgmEnabled(bool on);
  BgmType getBgmType() const { return mBgmType; }

  // One play of the effect when sound is on; effects overlap.
  void playSe(SeType type);
  // When sound is on, the effect replaces the current loop effect and plays looping. Switching sound off
  // later leaves it running until stopLoopSe.
  void playLoopSe(SeType type);
  void stopLoopSe();
  void pauseLoopSe();
  void resumeLoopSe();

  // One play of the voice (or the hidden-set voice) when sound is on.
  void playVoice(VoiceType type);
  void playUraVoice(VoiceType type);

  // Every sound-effect row, in table order.
  void preloadSe();
  void unloadSe();

 private:
  AudioManager();
  void playOnce(SoundEffectData<VoiceType>* row);

  BgmType mBgmType = kBgmNone;
  BgmData* mBgm = nullptr;
  SoundEffectData<SeType>* mLoopSe = nullptr;
  // The loop's own instance: a one-shot play of the same row must not take over its stop.
  unsigned mLoopSeId = 0;
};
