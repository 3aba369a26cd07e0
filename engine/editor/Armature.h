#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/editor/LayoutDesc.h"
#include "engine/node/Node.h"

namespace engine {

class ArmatureAnimation;
class Texture2D;

// A skeletal animation node: bones drawn as pictures, posed by the movement its animation plays.
// Its content size and anchor come from its description.
class Armature : public Node {
 public:
  // The armature registered under `name` with ArmatureDataManager (autoreleased), or null (and a log
  // line) when there is none.
  static Armature* create(const std::string& name);
  ~Armature() override;

  ArmatureAnimation* getAnimation() const { return mAnimation; }
  const std::string& getArmatureName() const { return mDesc->name; }
  const ArmatureDesc& getDescription() const { return *mDesc; }

  // A bone's pose in the armature's space.
  struct BonePose {
    DescVec2 position;
    DescVec2 scale{1, 1};
    float rotation = 0;
    float opacity = 255;
    bool visible = true;
    Color3B color;
  };
  const std::vector<BonePose>& getBonePoses() const { return mPoses; }
  // Index of the bone of that name, or -1.
  int getBoneIndex(const std::string& name) const;

  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  friend class ArmatureAnimation;
  Armature() = default;
  bool initWithDescription(std::shared_ptr<const ArmatureDesc> desc);

  std::shared_ptr<const ArmatureDesc> mDesc;
  ArmatureAnimation* mAnimation = nullptr;
  std::vector<BonePose> mPoses;
  std::vector<BonePose> mBlendFrom;   // poses when the current movement started
  std::vector<Texture2D*> mTextures;  // per bone, null without a picture
  std::vector<size_t> mDrawOrder;     // bone indexes by z, then file order
};

}  // namespace engine
