/*
 * Makes a plain node that holds one reference to a texture from creation to destruction; drawing
 * is left to Node.
 */
#include "engine/node/SpriteBatchNode.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, int capacity) {
  return createWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), capacity);
}

// The unnamed capacity has no effect: 1 and 1000 give the same node.
SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int) {
  if (!texture) return nullptr;
  return createWith(new SpriteBatchNode(), [&](SpriteBatchNode* node) {
    node->init();
    texture->retain();
    node->mTexture = texture;
  });
}

SpriteBatchNode::~SpriteBatchNode() {
  if (mTexture) mTexture->release();
}

}  // namespace engine
