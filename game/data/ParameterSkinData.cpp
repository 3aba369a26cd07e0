/*
 * Reads a pot skin's type and additive value from one table in skin enum order; skins of one type
 * can differ in value.
 */
#include "game/data/ParameterSkinData.h"

namespace {

struct SkinRow {
  int type;
  float add;
};

const SkinRow kSkins[EItemSkin_Max] = {
    {0, 0.0f}, {2, 0.1f}, {1, 0.05f}, {2, 0.2f}, {1, 0.1f}, {3, 1.0f},
};

bool valid(EItemSkin skin) {
  return skin >= 0 && skin < EItemSkin_Max;
}

}  // namespace

int ParameterSkinData::getType(EItemSkin skin) {
  return valid(skin) ? kSkins[skin].type : 0;
}

float ParameterSkinData::getAdd(EItemSkin skin) {
  return valid(skin) ? kSkins[skin].add : 0.0f;
}
