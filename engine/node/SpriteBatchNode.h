#pragma once

#include <string>

#include "engine/node/Node.h"

namespace engine {

class Texture2D;

// A container whose child sprites are made from one texture; drawn like any node.
class SpriteBatchNode : public Node {
 public:
  // A missing file gives its placeholder texture. `capacity` is a hint only.
  static SpriteBatchNode* create(const std::string& filename, int capacity = 29);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
  ~SpriteBatchNode() override;
  Texture2D* getTexture() const { return mTexture; }

 private:
  SpriteBatchNode() = default;
  Texture2D* mTexture = nullptr;
};

}  // namespace engine
