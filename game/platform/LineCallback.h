#pragma once

namespace PlatformIF {

// Receives the end of a LINE post.
class LineCallback {
 public:
  virtual ~LineCallback() = default;
  virtual void onLineFinised(bool success) = 0;
};

}  // namespace PlatformIF
