/*
 * Caches batch nodes in a singleton made on first use. reset() has to supply a layer before nodes
 * can be made, and it drops the manager's references without detaching the old nodes from their
 * layer.
 */
#include "game/util/BatchNodeMng.h"

#include "engine/node/Node.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/platform/FileUtils.h"

namespace swutil {

namespace {

constexpr int kCapacity = 29;

BatchNodeMng* sInstance = nullptr;

}  // namespace

BatchNodeMng* BatchNodeMng::getInstance() {
  if (sInstance == nullptr) sInstance = new BatchNodeMng();
  return sInstance;
}

void BatchNodeMng::deleteInstance() {
  delete sInstance;
}

BatchNodeMng::BatchNodeMng() = default;

BatchNodeMng::~BatchNodeMng() {
  releaseAll();
  if (sInstance == this) sInstance = nullptr;
}

void BatchNodeMng::releaseAll() {
  for (auto& entry : mNodes) entry.second->release();
  mNodes.clear();
  if (mLayer) mLayer->release();
  mLayer = nullptr;
}

void BatchNodeMng::reset(engine::Node* layer, int z) {
  // Retained before releaseAll(), because the new layer may be the current one and the manager may
  // hold its last reference.
  if (layer) layer->retain();
  releaseAll();
  mLayer = layer;
  mZ = z;
}

engine::SpriteBatchNode* BatchNodeMng::createSpriteBatchNode(const std::string& name) {
  if (mLayer == nullptr) return nullptr;
  if (engine::FileUtils::getInstance()->fullPathForFilename(name).size() <= name.size()) return nullptr;
  auto found = mNodes.find(name);
  if (found != mNodes.end()) return found->second;
  engine::SpriteBatchNode* node = engine::SpriteBatchNode::create(name, kCapacity);
  if (node == nullptr) return nullptr;
  mLayer->addChild(node, mZ);
  // The cache's own reference keeps the stored pointer valid even if the layer drops the node.
  node->retain();
  mNodes.emplace(name, node);
  return node;
}

}  // namespace swutil
