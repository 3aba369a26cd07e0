#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrame;

// Sprite frames by name; holds one reference per frame.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no frame has the name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();

 private:
  SpriteFrameCache() = default;
  std::unordered_map<std::string, SpriteFrame*> mFrames;
};

}  // namespace engine
