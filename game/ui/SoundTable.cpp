/*
 * Builds each sound table on first use and finds rows in it by id. A row's id equals its index,
 * and the tables hand out the rows themselves, so playback state kept in a row is shared by
 * everyone who looks it up. Pointers from the find methods stay valid only while the table is not
 * resized.
 */
#include "game/ui/SoundTable.h"

#include <cstdio>
#include <string>

namespace {

// Needs one file for each id below kBgmNone, since bgm() reads that many entries.
const char* const kBgmFiles[] = {"bgm_01.ogg", "bgm_02.ogg", "bgm_03.ogg"};

// The order defines the ids. File numbers 11, 12, 29 and 32 are absent, so row and number drift
// apart: row 10 is "se_13.ogg" and the "me_" files start at row 38. A missing entry would be a
// null pointer, which cannot be turned into a path.
const char* const kSeFiles[kSeCount] = {
    "se_01.ogg", "se_02.ogg", "se_03.ogg", "se_04.ogg", "se_05.ogg", "se_06.ogg", "se_07.ogg", "se_08.ogg",
    "se_09.ogg", "se_10.ogg", "se_13.ogg", "se_14.ogg", "se_15.ogg", "se_16.ogg", "se_17.ogg", "se_18.ogg",
    "se_19.ogg", "se_20.ogg", "se_21.ogg", "se_22.ogg", "se_23.ogg", "se_24.ogg", "se_25.ogg", "se_26.ogg",
    "se_27.ogg", "se_28.ogg", "se_30.ogg", "se_31.ogg", "se_33.ogg", "se_34.ogg", "se_35.ogg", "se_36.ogg",
    "se_37.ogg", "se_38.ogg", "se_39.ogg", "se_40.ogg", "se_41.ogg", "se_42.ogg", "me_01.ogg", "me_02.ogg",
    "me_03.ogg", "me_04.ogg", "me_05.ogg",
};

// Voice N is "vo_" + (N + 1) in two digits + suffix.
std::vector<SoundEffectData<VoiceType>> voiceTable(const char* suffix) {
  std::vector<SoundEffectData<VoiceType>> rows;
  for (int n = 0; n < kVoiceCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "vo_%02d%s", n + 1, suffix);
    rows.emplace_back(static_cast<VoiceType>(n), name);
  }
  return rows;
}

template <typename Row, typename Type>
Row* find(std::vector<Row>& table, Type type) {
  for (Row& row : table)
    if (row.getType() == type) return &row;
  return nullptr;
}

}  // namespace

std::vector<BgmData>& SoundTable::bgm() {
  static std::vector<BgmData> rows = [] {
    std::vector<BgmData> t;
    for (int i = 0; i < kBgmNone; ++i) t.emplace_back(static_cast<BgmType>(i), kBgmFiles[i]);
    return t;
  }();
  return rows;
}

std::vector<SoundEffectData<SeType>>& SoundTable::se() {
  static std::vector<SoundEffectData<SeType>> rows = [] {
    std::vector<SoundEffectData<SeType>> t;
    for (int i = 0; i < kSeCount; ++i) t.emplace_back(static_cast<SeType>(i), kSeFiles[i]);
    return t;
  }();
  return rows;
}

std::vector<SoundEffectData<VoiceType>>& SoundTable::voice() {
  static std::vector<SoundEffectData<VoiceType>> rows = voiceTable(".ogg");
  return rows;
}

std::vector<SoundEffectData<VoiceType>>& SoundTable::uraVoice() {
  // Uses the same ids as voice(): id 0 is "vo_01.ogg" there and "vo_01k.ogg" here.
  static std::vector<SoundEffectData<VoiceType>> rows = voiceTable("k.ogg");
  return rows;
}

BgmData* SoundTable::findBgm(BgmType type) {
  // No row carries kBgmNone, so asking for it gives null and callers must check.
  return find(bgm(), type);
}

SoundEffectData<SeType>* SoundTable::findSe(SeType type) {
  return find(se(), type);
}

SoundEffectData<VoiceType>* SoundTable::findVoice(VoiceType type) {
  return find(voice(), type);
}

SoundEffectData<VoiceType>* SoundTable::findUraVoice(VoiceType type) {
  return find(uraVoice(), type);
}
