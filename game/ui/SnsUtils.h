#pragma once

#include <functional>
#include <string>

namespace engine {
class FiniteTimeAction;
}
namespace PlatformIF {
class LineCallback;
class TweetCallback;
}  // namespace PlatformIF

// Screenshots of the running scene posted to LINE or Twitter. A post always ends in its callback: with
// the post's result from the Java side, or with false at once when the app is missing or the picture
// could not be taken.
class SnsUtils {
 public:
  // The address of the game's page on the social network that ends every post; a placeholder until the
  // real page is known.
  static constexpr const char* kGamePageAddress = "https://sns.example.com/mubbo_egg";

  // Deletes any old file of that name, then renders the running scene into a window-sized picture queued
  // to be written as JPEG to the writable directory + name after this frame's draw. Returns that path.
  static std::string saveScreenShot(const std::string& name);
  // Sound effect 28 and a white flash over the running scene (0.2 s in, 0.05 s, 0.2 s out), then `then`.
  static void startShutterAction(engine::FiniteTimeAction* then);
  static void postLineScreenShot(PlatformIF::LineCallback* callback);
  static void postTwitterScreenShot(PlatformIF::TweetCallback* callback, const std::string& text);
  // Forgets the last picture's path; the file stays.
  static void clearScreenShot() { sSavePath.clear(); }
  static const std::string& getSavePath() { return sSavePath; }
  // The Twitter picture's name for local time t: "%d%d%d%d%d%d.jpg" of years since 1900, month from 0,
  // day, hour, minute, second.
  static std::string tweetFileName(long long t);

 private:
  // Takes the picture under `name`, flashes, and once the file has data calls post(path); a file still
  // empty 0.01 s after the flash shows the failure notice and calls failed().
  static void shootAndPost(const std::string& name, const std::function<void(const std::string&)>& post,
                           const std::function<void()>& failed);

  static std::string sSavePath;
};
