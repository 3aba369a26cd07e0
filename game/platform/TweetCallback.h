#pragma once

namespace PlatformIF {

// Receives the end of a Twitter post.
class TweetCallback {
 public:
  virtual ~TweetCallback() = default;
  virtual void onTweetFinised(bool success) = 0;
};

}  // namespace PlatformIF
