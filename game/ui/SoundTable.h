#pragma once

#include <vector>

#include "game/ui/BgmData.h"
#include "game/ui/SoundEffectData.h"
#include "game/ui/SoundTypes.h"

// The four sound tables, built once for the whole process. Lookups scan a table in order and take the
// first row whose type equals the id; an id no row has gives null.
class SoundTable {
 public:
  static std::vector<BgmData>& bgm();
  static std::vector<SoundEffectData<SeType>>& se();
  static std::vector<SoundEffectData<VoiceType>>& voice();
  static std::vector<SoundEffectData<VoiceType>>& uraVoice();

  static BgmData* findBgm(BgmType type);
  static SoundEffectData<SeType>* findSe(SeType type);
  static SoundEffectData<VoiceType>* findVoice(VoiceType type);
  static SoundEffectData<VoiceType>* findUraVoice(VoiceType type);
};
