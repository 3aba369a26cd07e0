#pragma once

#include <array>
#include <string>

#include "game/data/SaveDataEnums.h"

// The constant rules of the chicken farm: breeds, behaviour by age stage, feeds, laying and ageing.
// Every getter answers 0, 0.0 or empty text for a breed, stage or feed outside its table.
class ParameterNiwatoriData {
 public:
  // Weights of the egg kinds 0-7 of one lay.
  using EggTypeRate = std::array<float, EItem_Tamago_Max>;

  // 0 = coins, 1 = bills.
  static int getMoneyType(ENiwatoriType type);
  static int getPrice(ENiwatoriType type);
  static std::string getComment(ENiwatoriType type);
  static std::string getCommentShop(ENiwatoriType type);

  // Chance per roll that a chicken of this stage starts the behaviour.
  static float getWalkRate(ENiwatoriAge age);
  static float getDashRate(ENiwatoriAge age);
  static float getWaitRate(ENiwatoriAge age);
  static float getJumpRate(ENiwatoriAge age);
  static float getSleepRate(ENiwatoriAge age);

  // Seconds a feed lasts; 0 for "no feed" (6) and any other value outside 0-5.
  static int getFoodEnabledTime(EYokeijoFood food);
  // Seconds to the next lay: a random whole number from 3 up to the feed's maximum (5 with the lay-pace
  // debug flag). The breed plays no part.
  static int getLayEggInterval(ENiwatoriType type, EYokeijoFood food);
  // Lay chance of an age stage; the breed plays no part.
  static float getLayEggRate(ENiwatoriAge age, ENiwatoriType type);
  // Lay chance by a count band, cut to a whole number (1.0 or 0.0).
  static float getLayEggRate(int count, ENiwatoriType type);
  // Egg-kind weights of a lay for a breed and feed; all 0 for "no feed".
  static EggTypeRate getLayEggTypeRate(ENiwatoriType type, EYokeijoFood food);
  // Seconds the stage lasts before the next begins, drawn afresh on every call; 0 for stage 0.
  static int getAgeThreshold(ENiwatoriType type, ENiwatoriAge age);
};
