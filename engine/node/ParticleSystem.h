#pragma once

#include <string>

#include "engine/node/Node.h"

namespace engine {

// A particle effect from a description file. The stand-in records the file and emits nothing; it stays in
// the tree until the game removes it.
class ParticleSystem : public Node {
 public:
  // Never null: a missing description is logged and the node is made anyway.
  static ParticleSystem* create(const std::string& plistFile);
  const std::string& getFile() const { return mFile; }
  // False when the description file was not found.
  bool hasDescription() const { return mHasDescription; }

 private:
  ParticleSystem() = default;
  std::string mFile;
  bool mHasDescription = false;
};

}  // namespace engine
