#pragma once

#include "game/util/Clock.h"

// One scheduled lay of a farm floor: which chicken (index in the floor's list), when, and which egg kind.
struct SaveDataYokeijoFutureSpawning {
  int niwatori = 0;
  time64 time = 0;
  int tamago = 0;
};
