/*
 * Describes the pots and the place of each character in its pot picture with two constant tables.
 * Characters are numbered in one run across the pots, so the place table is not indexed by pot: a
 * caller takes the pot's first row from getStartMubboIndex, adds the position within the pot and
 * passes the sum to the place getters. The character counts in the pot table and the order of the
 * place table therefore have to change together.
 */
#include "game/data/ParameterPotData.h"

namespace {

// In each row the number that opens the next pot is below the pot's size, such as 12 of 14 or 15
// of 18, so a pot need not be complete to open the next. Pot 2 has (0, 0) as its second position,
// the same answer an invalid pot gets, so a zero vector alone does not prove a bad argument.
const PotData kPots[EItem_Pot_Max] = {
    {14, 12, {320.0f, 518.0f}, {320.0f, 389.0f}}, {14, 12, {320.0f, 524.0f}, {320.0f, 406.0f}},
    {12, 10, {320.0f, 560.0f}, {0.0f, 0.0f}},     {18, 15, {320.0f, 435.0f}, {320.0f, 398.0f}},
    {14, 12, {320.0f, 515.0f}, {320.0f, 382.0f}}, {12, 10, {320.0f, 505.0f}, {320.0f, 381.0f}},
    {14, 12, {320.0f, 505.0f}, {320.0f, 505.0f}}, {14, 12, {320.0f, 505.0f}, {320.0f, 505.0f}},
    {14, 12, {320.0f, 505.0f}, {320.0f, 505.0f}}, {14, 12, {320.0f, 505.0f}, {320.0f, 505.0f}},
};

// Within one pot the zorder values are distinct odd numbers from 5 up, which leaves no ties in
// drawing order; keep them distinct when adding a character. Only pot 3 uses rotation. Pots 0, 1
// and 4 have equal layouts stored as separate rows, so moving a character in one leaves the others
// as they are.
struct Place {
  engine::Vec2 position;
  float zorder;
  float rotate;
};

// Character rows 0-83 in pot order; rows 84-111 (pots without characters) are zero.
const Place kPlaces[EItemMubbo_Max] = {
    // pot 0
    {{208.0f, 606.5f}, 5.0f, 0.0f},
    {{362.0f, 632.5f}, 7.0f, 0.0f},
    {{152.0f, 530.5f}, 9.0f, 0.0f},
    {{288.0f, 586.5f}, 11.0f, 0.0f},
    {{476.0f, 580.5f}, 13.0f, 0.0f},
    {{156.0f, 426.5f}, 17.0f, 0.0f},
    {{500.0f, 478.5f}, 21.0f, 0.0f},
    {{212.0f, 352.5f}, 27.0f, 0.0f},
    {{382.0f, 332.5f}, 31.0f, 0.0f},
    {{462.0f, 382.5f}, 29.0f, 0.0f},
    {{400.0f, 528.5f}, 19.0f, 0.0f},
    {{292.0f, 396.5f}, 25.0f, 0.0f},
    {{252.0f, 500.5f}, 15.0f, 0.0f},
    {{366.0f, 452.5f}, 23.0f, 0.0f},
    // pot 1
    {{208.0f, 606.5f}, 5.0f, 0.0f},
    {{362.0f, 632.5f}, 7.0f, 0.0f},
    {{152.0f, 530.5f}, 9.0f, 0.0f},
    {{288.0f, 586.5f}, 11.0f, 0.0f},
    {{476.0f, 580.5f}, 13.0f, 0.0f},
    {{156.0f, 426.5f}, 17.0f, 0.0f},
    {{500.0f, 478.5f}, 21.0f, 0.0f},
    {{212.0f, 352.5f}, 27.0f, 0.0f},
    {{382.0f, 332.5f}, 31.0f, 0.0f},
    {{462.0f, 382.5f}, 29.0f, 0.0f},
    {{400.0f, 528.5f}, 19.0f, 0.0f},
    {{292.0f, 396.5f}, 25.0f, 0.0f},
    {{252.0f, 500.5f}, 15.0f, 0.0f},
    {{366.0f, 452.5f}, 23.0f, 0.0f},
    // pot 2
    {{277.0f, 543.0f}, 13.0f, 0.0f},
    {{360.0f, 602.0f}, 7.0f, 0.0f},
    {{465.0f, 637.0f}, 5.0f, 0.0f},
    {{525.0f, 549.0f}, 9.0f, 0.0f},
    {{309.0f, 342.0f}, 27.0f, 0.0f},
    {{411.0f, 379.0f}, 23.0f, 0.0f},
    {{189.0f, 477.0f}, 15.0f, 0.0f},
    {{247.0f, 406.0f}, 21.0f, 0.0f},
    {{490.0f, 448.0f}, 17.0f, 0.0f},
    {{157.0f, 358.0f}, 25.0f, 0.0f},
    {{343.0f, 466.0f}, 19.0f, 0.0f},
    {{423.0f, 518.0f}, 11.0f, 0.0f},
    // pot 3
    {{242.0f, 353.0f}, 39.0f, 11.0f},
    {{198.0f, 441.0f}, 25.0f, -4.0f},
    {{278.0f, 457.0f}, 23.0f, 5.0f},
    {{337.0f, 367.0f}, 37.0f, 4.0f},
    {{425.0f, 381.0f}, 35.0f, 9.0f},
    {{363.0f, 453.0f}, 29.0f, 3.0f},
    {{507.0f, 413.0f}, 33.0f, -4.0f},
    {{412.0f, 487.0f}, 27.0f, 22.0f},
    {{389.0f, 547.0f}, 11.0f, 4.0f},
    {{141.0f, 512.0f}, 17.0f, -8.0f},
    {{254.0f, 535.0f}, 15.0f, -2.0f},
    {{582.0f, 429.0f}, 31.0f, 6.0f},
    {{535.0f, 509.0f}, 21.0f, -13.0f},
    {{606.0f, 506.0f}, 19.0f, -7.0f},
    {{193.0f, 556.0f}, 13.0f, -4.0f},
    {{314.0f, 569.0f}, 9.0f, 2.0f},
    {{482.0f, 609.0f}, 7.0f, -2.0f},
    {{567.0f, 589.0f}, 5.0f, 10.0f},
    // pot 4
    {{208.0f, 606.5f}, 5.0f, 0.0f},
    {{362.0f, 632.5f}, 7.0f, 0.0f},
    {{152.0f, 530.5f}, 9.0f, 0.0f},
    {{288.0f, 586.5f}, 11.0f, 0.0f},
    {{476.0f, 580.5f}, 13.0f, 0.0f},
    {{156.0f, 426.5f}, 17.0f, 0.0f},
    {{500.0f, 478.5f}, 21.0f, 0.0f},
    {{212.0f, 352.5f}, 27.0f, 0.0f},
    {{382.0f, 332.5f}, 31.0f, 0.0f},
    {{462.0f, 382.5f}, 29.0f, 0.0f},
    {{400.0f, 528.5f}, 19.0f, 0.0f},
    {{292.0f, 396.5f}, 25.0f, 0.0f},
    {{252.0f, 500.5f}, 15.0f, 0.0f},
    {{366.0f, 452.5f}, 23.0f, 0.0f},
    // pot 5
    {{170.0f, 647.0f}, 5.0f, 0.0f},
    {{476.0f, 662.0f}, 7.0f, 0.0f},
    {{117.0f, 454.0f}, 17.0f, 0.0f},
    {{521.0f, 481.0f}, 15.0f, 0.0f},
    {{231.0f, 326.0f}, 25.0f, 0.0f},
    {{421.0f, 341.0f}, 23.0f, 0.0f},
    {{122.0f, 548.0f}, 11.0f, 0.0f},
    {{513.0f, 577.0f}, 9.0f, 0.0f},
    {{162.0f, 377.0f}, 21.0f, 0.0f},
    {{493.0f, 401.0f}, 19.0f, 0.0f},
    {{333.0f, 310.0f}, 27.0f, 0.0f},
    {{320.0f, 417.0f}, 13.0f, 0.0f},
};

bool validPot(EItemPot pot) {
  return pot >= 0 && pot < EItem_Pot_Max;
}
// Rows 84-111 pass this check and read zeros from the table itself, the same result as a row that
// fails it.
bool validMubbo(EItemMubbo mubbo) {
  return mubbo >= 0 && mubbo < EItemMubbo_Max;
}

}  // namespace

int ParameterPotData::getPotMubboMaxNum(EItemPot pot) {
  return validPot(pot) ? kPots[pot].mubboMaxNum : 0;
}

int ParameterPotData::getNextPotNum(EItemPot pot) {
  return validPot(pot) ? kPots[pot].nextPotNum : 0;
}

engine::Vec2 ParameterPotData::getPotAPosition(EItemPot pot) {
  return validPot(pot) ? kPots[pot].positionA : engine::Vec2();
}

engine::Vec2 ParameterPotData::getPotBPosition(EItemPot pot) {
  return validPot(pot) ? kPots[pot].positionB : engine::Vec2();
}

// Adds up the sizes of the earlier pots: pot 3 starts at 14 + 14 + 12 = 40 and holds rows 40-57.
// Changing one pot's size shifts the first row of every later pot. An invalid pot answers 0, which
// is also the true start of pot 0, so check the pot first where the difference matters.
int ParameterPotData::getStartMubboIndex(EItemPot pot) {
  if (!validPot(pot)) return 0;
  int start = 0;
  for (int p = 0; p < pot; ++p) start += kPots[p].mubboMaxNum;
  return start;
}

engine::Vec2 ParameterPotData::getPotMubboPos(EItemMubbo mubbo) {
  return validMubbo(mubbo) ? kPlaces[mubbo].position : engine::Vec2();
}

float ParameterPotData::getPotMubboZorder(EItemMubbo mubbo) {
  return validMubbo(mubbo) ? kPlaces[mubbo].zorder : 0.0f;
}

float ParameterPotData::getPotMubboRotate(EItemMubbo mubbo) {
  return validMubbo(mubbo) ? kPlaces[mubbo].rotate : 0.0f;
}
