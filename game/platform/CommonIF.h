#pragma once

#include <string>

#include "game/platform/CallbackHolder.h"

namespace PlatformIF {

class WallPaperSavedCallback;

// App information, store pages and the wallpaper save.
class CommonIF {
 public:
  static void showVantrelApp();
  static void showReviewPage();
  // Does nothing: other apps' music is never played over the game.
  static void setupPlayOtherMusic();
  static bool isPlayOtherMusic();
  // The app's version text; "" when the Java side has none.
  static std::string getAppVersion();

  // Stores the callback, resolves the image name through the search paths and hands the full path to
  // the Java side; the end comes back through onFinishedWallPaperSave.
  static void saveWallPaper(const std::string& imageName, WallPaperSavedCallback* callback);
  // Delivers once to the stored callback (cleared before the call); dropped when none is stored.
  static void onFinishedWallPaperSave(bool success);
  // Forgets the stored callback only when it is still owner.
  static void clearWallPaperSavedCallback(WallPaperSavedCallback* owner);

 private:
  static CallbackHolder<WallPaperSavedCallback> sWallPaperSavedCallback;
};

}  // namespace PlatformIF
