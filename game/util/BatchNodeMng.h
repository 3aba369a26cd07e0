#pragma once

#include <string>
#include <unordered_map>

namespace engine {
class Node;
class SpriteBatchNode;
}  // namespace engine

namespace swutil {

// One sprite batch node per image name, added to a target layer at a fixed draw order.
// The manager keeps a reference to the layer and to each node until reset() or deleteInstance().
class BatchNodeMng {
 public:
  static BatchNodeMng* getInstance();
  static void deleteInstance();
  ~BatchNodeMng();

  // Forgets every node and sets the layer (may be null) and the draw order for new ones.
  void reset(engine::Node* layer, int z);
  // The batch node for the image: the one made before, or a new one (capacity 29) added to the layer.
  // Null when no layer is set or the image is not found.
  engine::SpriteBatchNode* createSpriteBatchNode(const std::string& name);

 private:
  BatchNodeMng();
  void releaseAll();

  std::unordered_map<std::string, engine::SpriteBatchNode*> mNodes;
  engine::Node* mLayer = nullptr;
  int mZ = 0;
};

}  // namespace swutil
