#pragma once

#include <string>
#include <vector>

#include "game/platform/CallbackHolder.h"
#include "game/platform/LobiIFRanking.h"
#include "game/platform/LobiIFResult.h"

namespace PlatformIF {

class LobiCallback;

// The ranking and chat service of the memory game.
class LobiIF {
 public:
  static void showLobiChat();
  static void showLobiRanking();
  static void sendLobiRanking(int score);
  static bool getLobiReady();

  // Stores the callback, empties the row list, then asks the Java side for the ranking.
  static void getLobiRanking(LobiCallback* callback);
  // Appends a row while a request is pending; dropped otherwise.
  static void onResultRanking(int position, bool self, const std::string& name, const std::string& score,
                              const std::string& rank, const std::string& iconUrl);
  // Ends the request: clears the holder, then hands the callback at most three rows around the player's
  // own row (or one failure or empty-ranking line). Nothing happens when no request is pending.
  static void onResultFinished(LobiIFResult result);

  // Forgets the pending request.
  static void clearCallback();
  // Forgets the pending request only when owner made it.
  static void clearCallback(LobiCallback* owner);

  // The rows of the current request, in arrival order.
  static const std::vector<LobiIFRanking>& getRows();

 private:
  static CallbackHolder<LobiCallback> sLobiCallback;
};

}  // namespace PlatformIF
