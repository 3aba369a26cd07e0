#pragma once

#include <string>
#include <vector>

// The one-step save-data edits of the two debug editors. Every change goes through SaveData and its records;
// nothing is written until the editor closes. The farm edits free floor, chicken and egg records, so a
// scene that holds them must not be running below the editors (the debug menu is opened as the root scene).
// The farm edits rebuild no floor's lay plan and schedule no notifications: a debug tool accepts that.
class DebugDataEdit {
 public:
  // The next value of a ladder: the first step above v; past the top, v itself, or the top when capAtTop.
  static int nextStep(const std::vector<int>& ladder, int v, bool capAtTop);
  // Total login days: 3, 10, 30, 60, 90, 120, 150, then 180 (also from 180 and above).
  static int nextLoginDays(int days);
  static int nextMiniGamePlays(int plays);
  static int nextMiniGameHiScore(int score);
  static int nextHarvest(int harvest);
  // "<label>：<now>-><next>".
  static std::string stepText(const char* label, int now, int next);

  // Egg stock of kinds 0-7, salt stock of kinds 0-10 and peel bombs.
  static void setStocks(int eggs, int salts, int bombs);
  // Count held of every character of both sets.
  static void setAllMubbo(int count);
  // Count held 1 for every character whose index modulo 14 is 11, 12 or 13, in both sets.
  static void setMubboPerPot();
  // Every wallpaper and skin owned; ones not yet owned are appended in order.
  static void completeWallpapers();
  static void completeSkins();

  // Ten floors with feed 0 put down now, each with five chickens of random breed and age.
  static void fillFarm();
  // Fifteen random eggs lying on every floor, in place of the ones there.
  static void fillFarmEggs();
  // One floor, started as on a new game.
  static void resetFarm();

  // Every salt effect off, on the pot and on every egg in it.
  static void clearSaltEffects();
  // Achieved, appear and update marks cleared on every quest but the farm tutorial's.
  static void clearQuests();
  // Count held 1 for the characters of the pot in use that open the next pot, all but the last of them.
  // Nothing for a pot outside the tables or one whose characters would run past the records.
  static void nearlyNextPot();
};
