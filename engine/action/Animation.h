/*
 * Holds an ordered list of frames and one delay shared by all of them; the duration is worked out
 * from both at each call.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Frames shown one after another, each for `delayPerUnit` seconds.
class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
  ~Animation() override;

  void addSpriteFrame(SpriteFrame* frame);
  // A missing file gives its placeholder texture.
  void addSpriteFrameWithFile(const std::string& filename);
  void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
  void setDelayPerUnit(float seconds) { mDelayPerUnit = seconds; }
  float getDelayPerUnit() const { return mDelayPerUnit; }
  // 5 frames at 0.2 s give 1 s. Animate copies this value when it is created, so frames or delays
  // changed later do not alter its length.
  float getDuration() const { return mDelayPerUnit * mFrames.size(); }
  const std::vector<SpriteFrame*>& getFrames() const { return mFrames; }

 private:
  Animation() = default;
  std::vector<SpriteFrame*> mFrames;
  float mDelayPerUnit = 0;
};

}  // namespace engine
