/*
 * Looks up an egg kind's display name in a fixed table whose order must follow the egg enum.
 */
#include "game/data/ParameterName.h"

namespace {

const char* const kEggNames[EItem_Tamago_Max] = {
    "１５分たまご", "３０分たまご", "１時間たまご", "３時間たまご",
    "６時間たまご", "９時間たまご", "黄金たまご",   "虹色たまご",
};

}  // namespace

const char* ParameterName::getEggName(EItemTamago egg) {
  if (egg < 0 || egg >= EItem_Tamago_Max) return "";
  return kEggNames[egg];
}
