#pragma once

#include <array>
#include <string_view>

#include "game/boil/PrizeRateTable.h"
#include "game/util/Clock.h"

// The rules of the daily login bonus: which server dates open it, which roulette wheel is offered, the draw
// and the payment of its prize. The day follows the game server's date (YYYYMMDD), never the device clock;
// all state lives in SaveData.
class LoginBonus {
 public:
  static constexpr int kSlots = 8;
  using Wheel = std::array<PrizeRateTable, kSlots>;

  // What the boiling scene does after a server-date answer.
  struct DateAction {
    bool showButton = false;
    bool requestMessages = false;  // ask the server for the week's daily messages
  };

  // The date of a server-date reply as the number YYYYMMDD, or 0 when the reply holds none: the body must
  // start with 8 ASCII digits forming a valid calendar date (years 1970-9999) and go on with at least one
  // byte that is not a digit.
  static long parseServerDate(std::string_view body);

  // Scene start, before any date arrives: the Login debug switch offers the bonus again, and a game that
  // has never seen a server date gets no bonus on its first day (saved).
  static void onSceneStart();
  // Applies a server date (0: none, for a failed request, no network or a garbage reply) and saves. Only a
  // date later than the stored one is a new day, which offers the bonus unless the tutorial runs; an equal
  // or earlier date keeps the stored day, so a bonus taken stays taken. The first date ever only records
  // the day. Without a date the daily messages are dropped.
  static DateAction onServerDate(long date, bool tutorial);
  // Applies the date answered to the button's own request (0: none): a later date is stored. True when a
  // date arrived, that is the roulette can be played online.
  static bool onButtonDate(long date);

  // The wheel offered at the clock's time: Japan-time (UTC+9) days since the first roulette opening, modulo
  // 3, never negative for a clock set back. The first opening stores the time (saved) and offers wheel 0.
  static ERoulette getRoulette();
  // The eight slots of a wheel in slot order; wheel 0 for a value outside the enum.
  static const Wheel& getWheel(ERoulette roulette);
  // Draws a slot of the wheel with the lrand48 source.
  static int drawSlot(ERoulette roulette);
  // The slot that draw r in [0, 1) wins: the first whose rate exceeds what is left of r after the rates
  // before it. A draw past every slot (rounding, r = 1) takes the last slot whose rate is not 0; a slot of
  // rate 0 is never won.
  static int pickSlot(const Wheel& wheel, float r);
  // The wheel's rotation in degrees, in [0, 360), that puts the slot under the arrow.
  static float getTargetAngle(int slot);

  // Grants the prize through SaveData's capped adders (the first bombs also mark the bomb quest new), marks
  // the bonus of the day taken and saves. A value outside the enum grants nothing but still takes the bonus.
  static void addPrize(EPrize prize);
};
